#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// A loaded scene: owns its root objects.
class Scene
{
public:
    Scene(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    bool IsLoaded() const { return loaded; }

    GameObject& CreateObject(const std::string& objectName);
    /// A root by name, or a path below a root ("Canvas/Botao").
    GameObject* Find(const std::string& nameOrPath) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

    // For the engine: moving root objects in and out.
    std::unique_ptr<GameObject> Release(GameObject& root);
    void Adopt(std::unique_ptr<GameObject> root);

private:
    friend class Engine;
    friend class GameObject;

    std::string name;
    std::string path;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool loaded = false;
};

/// Builds a scene's objects and components. Runs at the end of the frame that asked for the load.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode
{
    SINGLE,
    ADDITIVE
};

/// Scene builders by name and by path.
class SceneCatalogue
{
public:
    struct Entry
    {
        std::string name;
        std::string path;
        SceneBuilder builder;
    };
    void Register(const std::string& name, const std::string& path, SceneBuilder builder);
    /// By name or by path; nullptr when unknown.
    const Entry* Find(const std::string& nameOrPath) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

} // namespace engine
