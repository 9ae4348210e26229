#pragma once
/// TutorGame: the first run's tutorial, a step machine shared by the scenes that take part.

/// TutorGame: the tutorial's steps.
class TutorGame {
public:
    /// Performs the current step and chooses the next.
    static void Play();
};
