#pragma once

#include "app/GlobalMgr.h"
#include "app/PlatformHelper.h"
#include "engine/flat/Label.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "support/GlTest.h"

/// The launched game, standing in its lobby.
class AppTest : public engine::GlTest {
protected:
    using Node = engine::Node;
    using Texts = std::vector<std::string>;

    struct Links : engine::UrlOpener {
        bool open(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
        Texts opened;
    };

    AppTest() { launch(); }
    ~AppTest() override {
        app.onTerminate();
        EXPECT_EQ(engine::missingAssets(), missingBefore);
    }

    static GlobalMgr& global() { return GlobalMgr::getInstance(); }

    /// Ends the game and starts it again on the same files.
    void restart() {
        app.onTerminate();
        launch();
    }

    void tap(engine::Vec2 at) {
        engine.director.touch(engine::TouchPhase::Began, at);
        engine.director.touch(engine::TouchPhase::Ended, at);
    }

    /// The first node of that name on the screen.
    Node* find(std::string_view name) const {
        Node* found = nullptr;
        forEach(scene(), [&](Node& node) { found = !found && node.getName() == name ? &node : found; });
        return found;
    }

    /// What the labels below the node of that name say.
    Texts textsOf(std::string_view name) const {
        Texts texts;
        forEachLabel(name, [&](const engine::Label& label) { texts.push_back(label.getString()); });
        return texts;
    }

    /// Touches the text of a language key, below the node of that name.
    void press(std::string_view name, std::string_view key) {
        std::optional<engine::Vec2> at;
        forEachLabel(name, [&](const engine::Label& label) {
            if (label.getString() == tr(key))
                at = label.toWorld({label.getContentSize().centre(), 0});
        });
        if (at)
            tap(*at);
        else
            ADD_FAILURE() << name << " does not show " << key;
    }

    /// Visits the labels below the node of that name.
    void forEachLabel(std::string_view name, const std::function<void(const engine::Label&)>& visit) const {
        if (Node* root = find(name))
            forEach(*root, [&](Node& node) {
                if (const auto* label = dynamic_cast<engine::Label*>(&node))
                    visit(*label);
            });
    }

    engine::Application& app = *startApplication();
    Links links;

private:
    const std::set<std::string, std::less<>> missingBefore = engine::missingAssets();

    void launch() {
        app.onLaunched();
        pass(0.05f);
    }

    static void forEach(Node& node, const std::function<void(Node&)>& visit) {
        visit(node);
        for (const auto& child : node.getChildren())
            forEach(*child, visit);
    }
};
