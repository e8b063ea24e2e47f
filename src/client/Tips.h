#pragma once

#include "app/GlobalMgr.h"

namespace client {

/// Shows the text of a language key in a banner that goes away by itself.
inline void showTip(std::string_view key) {
    GlobalMgr::getInstance().showTipMsg(tr(key));
}

} // namespace client
