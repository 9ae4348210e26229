#pragma once
/// The named values a drawn thing's look reads beyond its picture and tint: numbers, colours and
/// pictures under names such as "_BlurSize". A material has the parameters it was made with; setting
/// one it lacks changes nothing, so a component can feed every material the same way.

#include "engine/render/texture.h"
#include "engine/scene/math.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine::render {

class Material {
public:
    using Value = std::variant<float, Color, TexturePtr>;

    /// A material whose parameters are `parameters`, each starting at its given value.
    explicit Material(std::string name = "material",
                      std::initializer_list<std::pair<const std::string, Value>> parameters = {});

    const std::string& name() const { return name_; }
    bool has(std::string_view parameter) const { return values_.find(parameter) != values_.end(); }

    // Setting: a parameter the material lacks, or one of another kind, stays as it is.
    void setFloat(std::string_view parameter, float value);
    void setColor(std::string_view parameter, Color value);
    void setTexture(std::string_view parameter, TexturePtr value);

    // Reading: a missing parameter, or one of another kind, reads as 0, clear or null.
    float getFloat(std::string_view parameter) const;
    Color getColor(std::string_view parameter) const;
    TexturePtr getTexture(std::string_view parameter) const;

private:
    template <class T>
    void set(std::string_view parameter, T value);
    template <class T>
    T get(std::string_view parameter) const;

    std::string name_;
    std::map<std::string, Value, std::less<>> values_;
};
using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine::render
