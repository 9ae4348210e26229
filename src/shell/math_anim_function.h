#pragma once
/// The easing curve that the game's movements and fades share: slow out of the start, slow into the
/// end.

/// MathAnimFunction: the shared easing curve.
class MathAnimFunction {
public:
    MathAnimFunction() = delete;

    /// 2x² below one half, else 1 − 2(1 − x)²; not clamped, so values outside 0..1 run on and a
    /// value that is not a number stays so.
    static float EasingInverseSquare(float x);
    /// The curve at `t`, clamped to 0..1: the share of the way an eased step has gone.
    static float easedShare(float t);
};
