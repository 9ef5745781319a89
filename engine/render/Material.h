#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Property names of the shaders the engine draws, as ids.
struct Shader {
    static int PropertyToID(const std::string& name);
    static const std::string& IDToProperty(int id);
};

// A drawing style with named float parameters. The sprite shaders honour these, each only when the
// material defines it:
//   "_Frac"        radial fill: the share of the sprite shown, clockwise from twelve o'clock (0..1)
//   "_FillAmount"  horizontal fill: the share shown from the left edge (0..1)
//   "_Grey"        grey-out: 0 colour as is, 1 fully grey
// Renderers share a material until one asks for its own copy (SpriteRenderer::material()).
class Material {
public:
    static constexpr const char* FracProperty = "_Frac";
    static constexpr const char* FillAmountProperty = "_FillAmount";
    static constexpr const char* GreyProperty = "_Grey";

    explicit Material(std::string shaderName = "Sprites/Default") : shader_(std::move(shaderName)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }

    void SetFloat(int id, float value);
    void SetFloat(const std::string& property, float value) {
        SetFloat(Shader::PropertyToID(property), value);
    }
    // 0 when the material lacks the property.
    float GetFloat(int id) const;
    float GetFloat(const std::string& property) const { return GetFloat(Shader::PropertyToID(property)); }
    bool HasProperty(int id) const;
    bool HasProperty(const std::string& property) const {
        return HasProperty(Shader::PropertyToID(property));
    }

    // The shared default sprite material.
    static const std::shared_ptr<Material>& Default();

private:
    std::string name_;
    std::string shader_;
    std::vector<std::pair<int, float>> floats_;
};

}  // namespace Engine
