/*
 * Shows the variant's help picture in a scrolling list inside a dialog frame.
 */
#include "client/options/HelpLayer.h"

#include "engine/flat/Poster.h"
#include "engine/widget/ListView.h"

using namespace engine;

namespace client {

bool HelpLayer::init(const VariantTraits& variant) {
    constexpr Size kWindow{650, 408};
    Dialog::init("HelpLayer");
    Node& frame =
        addDialogFrame({.size = {700, 480}, .panelY = 227, .titleBarY = 464, .plateY = 466, .title = "bangzhu"});

    // The picture is made before the page because its height sets the page's. The window shows 408
    // units of it at a time, and the picture stands centred on the page's bottom edge.
    const auto picture = create<Poster>(variant.asset("help.png"));
    ListView& list = frame.add(create<ListView>(kWindow)).at(25, 24);
    Node& page = list.addItem({kWindow.width, picture->getContentSize().height});
    page.add(picture).at(kWindow.width / 2, 0).anchored(anchor::kBottom);

    frame.add(closeButton([this] { removeFromParent(); }, kTableCloseImage)).at(685, 471);
    return true;
}

} // namespace client
