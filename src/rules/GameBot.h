#pragma once

#include "rules/Records.h"

namespace rules {

class GameServer;

/// The robot driver: after a delay it decides for whichever seats the table waits on, the player's too.
///
/// It has one deadline for all seats, and keeps it when the player acts first: the next decision falls due then.
class GameBot {
public:
    explicit GameBot(GameServer& server) : server(server) {}
    virtual ~GameBot() = default;

    /// Restarts the clock.
    void onGameStart();
    /// Advances the clock; true if a decision fell due.
    bool onTimer(float dt);

protected:
    /// The moment at which the decision now pending is to be made.
    virtual float chooseDeadline() const;
    /// Makes the pending decision.
    virtual void act();
    /// What is added to the delay of the banker's first turn.
    virtual float getOpeningDelay() const;
    /// Whether a seat takes a win that it is offered.
    virtual bool takesWin(int /*seat*/) const { return true; }
    /// The chow that a seat makes of those in its offer, or Pass.
    virtual int chooseChow(int /*seat*/, int /*mask*/) const { return ActionCode::Pass; }

    GameServer& server;

private:
    bool isFirstTurn() const;
    bool awaitsDiscard() const;
    void botAutoAction(int seat, int mask);
    void botAutoOutCard(int seat);
    int chooseKongCard(int seat) const;

    std::optional<float> deadline;
    float elapsed = 0; ///< seconds since the deal
};

} // namespace rules
