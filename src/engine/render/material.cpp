#include "engine/render/material.h"

namespace engine::render {

Material::Material(std::string name, std::initializer_list<std::pair<const std::string, Value>> parameters)
    : name_(std::move(name)), values_(parameters) {}

template <class T>
void Material::set(std::string_view parameter, T value) {
    auto it = values_.find(parameter);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return;
    it->second = std::move(value);
}

template <class T>
T Material::get(std::string_view parameter) const {
    auto it = values_.find(parameter);
    if (it == values_.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T{};
}

void Material::setFloat(std::string_view parameter, float value) { set(parameter, value); }
void Material::setColor(std::string_view parameter, Color value) { set(parameter, value); }
void Material::setTexture(std::string_view parameter, TexturePtr value) { set(parameter, std::move(value)); }

float Material::getFloat(std::string_view parameter) const { return get<float>(parameter); }
Color Material::getColor(std::string_view parameter) const { return get<Color>(parameter); }
TexturePtr Material::getTexture(std::string_view parameter) const { return get<TexturePtr>(parameter); }

} // namespace engine::render
