/*
 * Checks which nodes hear a touch, in what order, and how a held touch ends. Listeners share one
 * diary string: they append their name when asked and a word for what follows, so a single
 * comparison covers both order and content. A listener refuses touches until a test replaces its
 * claims function, which may also change the scene in the middle of the dispatch.
 */
#include "support/SceneTest.h"

namespace engine {
namespace {

/// Writes its name, and what it is told, into a diary.
class Listener : public Node {
public:
    bool init(std::string& sharedDiary, std::string name) {
        diary = &sharedDiary;
        setName(std::move(name));
        listenForTouches();
        return true;
    }

    bool onTouchBegan(const Touch&) override {
        // The claim is settled before the name is written, and it may remove this very node from
        // its parent. The node must therefore outlive its removal until this call returns.
        const bool claimed = claims();
        *diary += getName();
        return claimed;
    }
    void onTouchMoved(const Touch&) override { *diary += " moved"; }
    void onTouchEnded(const Touch&) override { *diary += " ended"; }
    void onTouchCancelled(const Touch&) override { *diary += " cancelled"; }

    std::function<bool()> claims = [] { return false; };

private:
    std::string* diary = nullptr;
};

class TouchTest : public SceneTest {
protected:
    Listener& listen(Node& parent, std::string name, int z = 0) {
        return parent.add(create<Listener>(diary, std::move(name)), z);
    }
    void send(std::initializer_list<TouchPhase> phases) {
        for (const TouchPhase phase : phases)
            director.touch(phase, {1, 1});
    }
};

using enum TouchPhase;

TEST_F(TouchTest, ListenersAreAskedInReverseDrawingOrderUntilOneClaims) {
    listen(scene(), "a", 5);
    Listener& parent = listen(scene(), "e");
    listen(parent, "d");
    // With z -1 it is drawn behind its parent, so it is asked after e. The hidden c is still asked
    // in its turn.
    listen(parent, "f", -1);
    listen(parent, "c").setVisible(false);
    listen(scene(), "b");
    send({Began, Moved, Ended});
    EXPECT_EQ(notes(), "abcdef");

    parent.claims = [] { return true; };
    send({Began, Moved, Ended, Moved});
    EXPECT_EQ(notes(), "abcde moved ended");
}

TEST_F(TouchTest, AListenerMayRemoveItselfAndOthers) {
    listen(scene(), "c");
    Listener& second = listen(scene(), "b");
    Listener& first = listen(scene(), "a");
    first.claims = [&] {
        first.removeFromParent();
        second.removeFromParent();
        return false;
    };
    send({Began});
    EXPECT_EQ(notes(), "ac");
}

TEST_F(TouchTest, AHeldTouchEndsWithWhateverHeldIt) {
    // Removal and a change of scene end the touch silently, while a second touch or a stop cancels
    // it. The change of scene has to come last, because this scene takes no touches afterwards.
    const std::pair<std::function<void(Node&)>, const char*> cases[] = {
        {[](Node& holder) { holder.removeFromParent(); }, "a"},
        {[&](Node&) { send({Began}); }, "a cancelleda moved ended"},
        {[&](Node&) { director.stopAnimation(); }, "a cancelled"},
        {[&](Node&) { director.replaceScene(create<Scene>()); }, "a"}};
    for (const auto& [interrupt, heard] : cases) {
        Listener& holder = listen(scene(), "a");
        holder.claims = [] { return true; };
        send({Began});
        interrupt(holder);
        director.startAnimation();
        send({Moved, Ended});
        EXPECT_EQ(notes(), heard);
    }
    send({Began});
    EXPECT_EQ(notes(), "") << "the scene is leaving";
}

} // namespace
} // namespace engine
