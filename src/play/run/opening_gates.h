#pragma once

// What the opening of a run waits for. The story and the tutorial derive from these.

struct StoryGate {
    /// The story has been told, or is not due. It stays so for the process.
    static inline bool isContinue = false;

    /// Breaks the story off and sets `isContinue`.
    virtual void EndStoryNow() = 0;

protected:
    ~StoryGate() = default;
};

struct InstructionGate {
    /// A tutorial clears this when it wakes, and sets it when the run may start.
    static inline bool IsThroughInstruction = true;
};
