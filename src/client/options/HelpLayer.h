#pragma once

#include "client/VariantTraits.h"
#include "dialogs/Dialog.h"

namespace client {

/// A variant's rules, as one tall picture that scrolls.
class HelpLayer : public Dialog {
public:
    bool init(const VariantTraits& variant);
};

} // namespace client
