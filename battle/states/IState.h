#pragma once

// One state of an actor's state machine. States are small objects made fresh for every change;
// each forwards to its owner. A state must accept ExitState right after its own EnterState (an
// enter hook may change state again).
class IState {
public:
    virtual ~IState() = default;
    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState() = 0;
};
