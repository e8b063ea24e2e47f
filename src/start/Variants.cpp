#include "start/Variants.h"

std::vector<Variant> listVariants() {
    return {};
}
