#pragma once

#include "dialogs/Buttons.h"
#include "dialogs/ModeLayer.h"
#include "dialogs/TextStyles.h"

/// The measures in which the standard frames differ. The heights are above the frame's lower edge.
struct DialogLayout {
    engine::Size size;
    float panelY = 0;
    float titleBarY = 0;
    float plateY = 0;
    /// A language key.
    std::string_view title;
    /// The frame's centre on the screen.
    float y = 284;
};

/// A modal layer with the game's standard look.
///
///     Dialog::init("HelpLayer");
///     auto& frame = addDialogFrame(kHelp);
///     frame.add(closeButton([this] { removeFromParent(); })).at(685, 471);
class Dialog : public ModeLayer {
public:
    /// `name` is that of the dialog's class.
    bool init(std::string name);

protected:
    static constexpr int kStandardDim = 160;

    /// Dims the screen and answers a new content node over it.
    engine::Node& addBackdrop(int opacity = kStandardDim);
    /// Adds the backdrop and the titled frame, which pops in. Answers the frame, the parent of all the rest.
    engine::Node& addDialogFrame(const DialogLayout& layout);
    /// Removes the dialog a moment from now, so that what a button does still finds it on the screen.
    void closeSoon();
};

/// Grows from small, overshoots and settles.
void popIn(engine::Node& node);
