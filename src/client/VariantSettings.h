#pragma once

#include "client/VariantTraits.h"

namespace client {

/// What a variant remembers between visits, in the settings store.
class VariantSettings {
public:
    /// Who is banker next, and for how many hands in a row that seat has stayed so.
    struct Bank {
        int seat = 0;
        int streak = 0;
    };

    explicit VariantSettings(const VariantTraits& variant) : variant(variant) {}

    /// The options last played with. Only those that the variant has are read and written.
    rules::CustomRule loadRule() const;
    void saveRule(const rules::CustomRule& rule) const;
    /// A seat or a voice set that does not exist reads as the default.
    Bank loadBank() const;
    void saveBank(Bank bank) const;
    int loadDubType() const;
    void saveDubType(int dubType) const;

private:
    const VariantTraits& variant;
};

} // namespace client
