#pragma once
/// Something that animates in fixed steps of 1/60 s, whatever the frame rate: animated decorations
/// register with their scene's `AnimationUpdateManager`.

/// IAnimatable: a thing the fixed-step ticker advances.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void Animate(float deltaTime) = 0;
};
