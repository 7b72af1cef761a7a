#pragma once
// A shader together with values for its named parameters. Materials are shared by default;
// an instance that needs its own values (one ball's orientation) takes a `duplicate()`.
//
//   auto face = renderer.load_material("ball");
//   face->set_shader_parameter("tex", texture);
//   face->set_shader_parameter("rotation_x", basis.x);

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/basis.h"
#include "engine/render/blend_mode.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/vec3.h"

namespace engine {

using ShaderParameter = std::variant<float, int, bool, Vec2, Vec3, Color, Basis, TexturePtr>;

class ShaderMaterial {
public:
    explicit ShaderMaterial(ShaderPtr shader) : shader_(std::move(shader)) {}
    static std::shared_ptr<ShaderMaterial> make(ShaderPtr shader) {
        return std::make_shared<ShaderMaterial>(std::move(shader));
    }
    /// A copy with the same shader and values, changed independently from now on.
    std::shared_ptr<ShaderMaterial> duplicate() const {
        return std::make_shared<ShaderMaterial>(*this);
    }

    const ShaderPtr& shader() const { return shader_; }

    /// Sets a parameter; a name the shader does not use is kept but has no effect.
    void set_shader_parameter(const std::string& name, ShaderParameter value) {
        params_[name] = std::move(value);
    }
    /// The value set, or null when the material leaves it at the shader's default.
    const ShaderParameter* get_shader_parameter(const std::string& name) const {
        auto it = params_.find(name);
        return it == params_.end() ? nullptr : &it->second;
    }
    /// A float parameter's value, `fallback` when unset or not a float.
    float get_float(const std::string& name, float fallback = 0.0f) const {
        const ShaderParameter* p = get_shader_parameter(name);
        const float* f = p ? std::get_if<float>(p) : nullptr;
        return f ? *f : fallback;
    }
    void clear_shader_parameter(const std::string& name) { params_.erase(name); }
    const std::map<std::string, ShaderParameter>& parameters() const { return params_; }

    BlendMode blend_mode() const { return blend_mode_; }
    void set_blend_mode(BlendMode mode) { blend_mode_ = mode; }

private:
    ShaderPtr shader_;
    std::map<std::string, ShaderParameter> params_;
    BlendMode blend_mode_ = BlendMode::MIX;
};

using MaterialPtr = std::shared_ptr<ShaderMaterial>;

}  // namespace engine
