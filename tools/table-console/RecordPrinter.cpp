/*
 * Turns each game record passed to the listener into one JSON object on a line of its own. Every
 * handler follows the same path: begin() opens the object and writes the record's name, field()
 * adds the values in call order, and end() closes the object and adds the newline. The text
 * gathers in the JsonLines object that the printer holds by reference, and nothing here flushes
 * it, so its owner has to call flushTo(). Field names and their order are part of the output:
 * playSignature() hashes the answer bytes, so renaming or moving a field in a record that reaches
 * it changes the number.
 */
#include "RecordPrinter.h"

#include <algorithm>
#include <functional>

namespace console {
using namespace rules;
namespace {

/// One value of each row.
template <typename Rows, typename Pick>
auto column(const Rows& rows, Pick pick) {
    // The element type is what pick returns for a row, decayed so that a reference to a member
    // becomes a copy of it. rows.front() stands inside decltype and is never run, so empty rows
    // are fine and give an empty vector.
    std::vector<std::decay_t<decltype(std::invoke(pick, rows.front()))>> values(rows.size());
    // The vector already has one element for each row, so transform overwrites in place, and
    // result i belongs to row i.
    std::ranges::transform(rows, values.begin(), pick);
    return values;
}

// Gives the length of each inner list: lists of 3, 0 and 2 elements become [3,0,2].
auto sizes(const auto& lists) {
    // std::ranges::size is a function object, so it can be passed as pick just like a member
    // pointer.
    return column(lists, std::ranges::size);
}

} // namespace

void RecordPrinter::onGameStart(const CMD_S_GameStart& record) {
    json.begin("CMD_S_GameStart")
        .field("bankerSeat", record.bankerSeat)
        .field("dice", record.dice)
        .field("leftCardCount", record.leftCardCount)
        .field("actionMask", record.actionMask)
        .field("sendCard", record.sendCard)
        .field("handCards", record.handCards)
        .field("magicIndicator", record.magicIndicator)
        .field("magicCard", record.magicCard);
    // The chain above stops without end(), so the object is still open and can take these two
    // fields. Without tip cards both keys are left out, huan3Zhang included, rather than written
    // as null or false.
    if (record.huan3TipCards)
        json.field("huan3Zhang", record.huan3Zhang).field("huan3TipCards", *record.huan3TipCards);
    // Needed on both paths: the next begin() resets the writer but not the buffer, so an unclosed
    // object would stay there as a broken line.
    json.end();
}

void RecordPrinter::onUserSendCard(const CMD_S_SendCard& record) {
    // end() returns nothing, so it can only be the last link of a chain.
    json.begin("CMD_S_SendCard")
        .field("card", record.card)
        .field("actionMask", record.actionMask)
        .field("currentSeat", record.currentSeat)
        .field("fromTail", record.fromTail)
        .end();
}

void RecordPrinter::onUserOutCard(const CMD_S_OutCard& record) {
    json.begin("CMD_S_OutCard").field("outSeat", record.outSeat).field("outCard", record.outCard).end();
}

void RecordPrinter::onOperateNotify(const CMD_S_OperateNotify& record) {
    json.begin("CMD_S_OperateNotify")
        .field("actionMask", record.actionMask)
        .field("actionCard", record.actionCard)
        .field("providerSeat", record.providerSeat)
        .end();
}

void RecordPrinter::onUserOperateCard(const CMD_S_OperateResult& record) {
    json.begin("CMD_S_OperateResult")
        .field("operateSeat", record.operateSeat)
        .field("actionMask", record.actionMask)
        .field("providerSeat", record.providerSeat)
        .field("operateCode", record.operateCode)
        .field("operateCard", record.operateCard)
        .field("gangKind", record.gangKind)
        .end();
}

void RecordPrinter::onGangResult(const CMD_S_GangResult& record) {
    json.begin("CMD_S_GangResult").field("gangScore", record.gangScore).end();
}

// Turns the list of options into parallel lists, where index i in each one describes the same
// option. Two options with 2 and 1 huCard entries give outCount 2, huCount [2,1] and a huCard list
// holding two inner lists.
void RecordPrinter::onTingData(const CMD_S_TING_DATA& record) {
    // Kept in a variable because it is used twice, once for the counts and once for the lists
    // themselves.
    const auto huCard = column(record.options, &TingOption::huCard);
    json.begin("CMD_S_TING_DATA")
        .field("outCount", record.options.size())
        .field("outCard", column(record.options, &TingOption::outCard))
        .field("huCount", sizes(huCard))
        .field("huCard", huCard)
        .field("remain", column(record.options, &TingOption::remain))
        .field("multiplier", column(record.options, &TingOption::multiplier))
        .end();
}

void RecordPrinter::onChangeOneCard(const CMD_S_ChangeOneCard& record) {
    json.begin("CMD_S_ChangeOneCard")
        .field("success", record.success)
        .field("actionMask", record.actionMask)
        .field("handCardCount", record.handCards.size())
        .field("handCards", record.handCards)
        .field("newCard", record.newCard)
        .end();
}

void RecordPrinter::onChangeAllCard(const CMD_S_ChangeAllCard& record) {
    json.begin("CMD_S_ChangeAllCard")
        .field("actionMask", record.actionMask)
        .field("handCardCount", record.handCards.size())
        .field("handCards", record.handCards)
        .field("sendCard", record.sendCard);
    // As in onGameStart, the key is missing when there are no tip cards, so a reader must not
    // expect it in each record.
    if (record.huan3TipCards)
        json.field("huan3TipCards", *record.huan3TipCards);
    json.end();
}

// A list of lists gets a list of counts through sizes(), while a flat list such as maiMaCards gets
// a single number from size(). seatMaiMaCount is not worked out here but copied from the record.
void RecordPrinter::onGameConclude(const CMD_S_GameConclude& record) {
    json.begin("CMD_S_GameConclude")
        .field("cellScore", record.cellScore)
        .field("gameScore", record.gameScore)
        .field("huScore", record.huScore)
        .field("maiMaScore", record.maiMaScore)
        .field("providerSeat", record.providerSeat)
        .field("huCard", record.huCard)
        .field("huKind", record.huKind)
        .field("huRight", record.huRight)
        .field("nextBankerSeat", record.nextBankerSeat)
        .field("handCardCount", sizes(record.handCards))
        .field("handCards", record.handCards)
        .field("anGangCount", sizes(record.anGangCards))
        .field("anGangCards", record.anGangCards)
        .field("weaveCount", sizes(record.weaveItems))
        .field("weaveItems", record.weaveItems)
        .field("maiMaCount", record.maiMaCards.size())
        .field("maiMaCards", record.maiMaCards)
        .field("maiMaHitCount", record.maiMaHitCards.size())
        .field("maiMaHitCards", record.maiMaHitCards)
        .field("seatMaiMaCount", record.seatMaiMaCount)
        .field("seatMaiMaCards", record.seatMaiMaCards)
        .field("seatMaiMaResult", record.seatMaiMaResult);
    // The same key holds a different JSON type in each mode, so setSingleWinner() must be called
    // before this record arrives. With the flags false, false, true, false, single-winner mode
    // prints true, since one set flag is enough; otherwise the whole list is printed and shows
    // which entry was set.
    if (singleWinner)
        json.field("noMagicDouble", std::ranges::count(record.noMagicDouble, true) > 0);
    else
        json.field("noMagicDouble", record.noMagicDouble);
    json.end();
}

void RecordPrinter::onUserH3zCard(const CMD_S_Huan3Zhang& record) {
    json.begin("CMD_S_Huan3Zhang").field("seat", record.seat).field("cards", record.cards).end();
}

void RecordPrinter::onH3zFinish(const CMD_S_Huan3ZhangEnd& record) {
    json.begin("CMD_S_Huan3ZhangEnd")
        .field("exchangeDirection", record.exchangeDirection)
        .field("receivedCards", record.receivedCards)
        .field("handCardCount", record.handCards.size())
        .field("handCards", record.handCards)
        .field("actionMask", record.actionMask)
        .end();
}

} // namespace console
