/*
 * Keeps feedback in a local file, ending each comment with a newline.
 */
#include "app/DataAnalytics.h"

#include "engine/platform/Files.h"

bool DataAnalytics::playerAdvice(std::string_view comment) {
    const auto& files = engine::Files::get();
    return files.append(files.getWritablePath("feedback.txt"), std::string{comment} + '\n');
}
