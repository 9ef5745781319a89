#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects. The runtime holds the loaded scenes; one is active and receives new roots.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class GameObject;
    friend class Runtime;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
