#pragma once
/// ProductGames: what the store's operations need of a card, whatever kind of card it is: its
/// price, its ItemNumber, its name and its scene object. A card kind that has no use for a member
/// says so by throwing when it is used.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>

namespace engine::ui {
class Label;
}

class ProductGames {
public:
    virtual ~ProductGames() = default;

    virtual int getPrice() const = 0;
    virtual void setPrice(int value) = 0;
    virtual int getId() const = 0;
    virtual void setId(int value) = 0;
    virtual engine::Ref<engine::Object> getButtonBuy() const = 0;
    virtual void setButtonBuy(engine::Ref<engine::Object> value) = 0;
    virtual engine::Ref<engine::Object> getButtonPos() const = 0;
    virtual void setButtonPos(engine::Ref<engine::Object> value) = 0;
    virtual engine::Ref<engine::ui::Label> getText() const = 0;
    virtual void setText(engine::Ref<engine::ui::Label> value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual engine::Object& getSceneObject() const = 0;
    virtual void setSceneObject(engine::Object& value) = 0;

    /// The error of a member a card kind does not offer.
    struct NotImplemented : std::logic_error {
        using std::logic_error::logic_error;
    };
};
