#pragma once

#include "client/VariantTraits.h"
#include "dialogs/Dialog.h"
#include "rules/Records.h"

namespace client {

/// The shared horses ("mai ma"): they are turned over one by one, and the title then counts the hits.
/// Whoever opens it removes it.
class MaiMaLayer : public Dialog {
public:
    bool init(const VariantTraits& variant, const rules::CMD_S_GameConclude& record);

    /// The seconds until it has played out.
    static float duration(size_t horseCount);
};

} // namespace client
