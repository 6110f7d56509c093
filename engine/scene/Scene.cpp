/*
 * Owns root objects and keeps the list of scene builders. CreateObject adds roots through Adopt,
 * which clears the parent and sets the scene on the whole subtree; Release hands ownership back,
 * so that a root can move under a parent or elsewhere.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine
{

Scene::~Scene()
{
    // Last created first, children before parents (GameObject's destructor).
    while (!roots.empty())
        roots.pop_back();
}

GameObject& Scene::CreateObject(const std::string& objectName)
{
    auto object = std::make_unique<GameObject>(objectName);
    GameObject& ref = *object;
    Adopt(std::move(object));
    return ref;
}

GameObject* Scene::Find(const std::string& nameOrPath) const
{
    std::size_t slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (const auto& root : roots)
        if (root->name == head)
        {
            if (slash == std::string::npos)
                return root.get();
            // Falls through to the next root of the same name when the rest of the path isn't
            // found here.
            if (GameObject* found = root->Find(nameOrPath.substr(slash + 1)))
                return found;
        }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root)
{
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    // An object that isn't a root here yields null, which tells SetParent to give up before it
    // changes anything.
    if (it == roots.end())
        return nullptr;
    auto owned = std::move(*it);
    roots.erase(it);
    Engine::TouchCurrentStructure();
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> root)
{
    root->parent = nullptr;
    root->SetScene(this);
    roots.push_back(std::move(root));
    Engine::TouchCurrentStructure();
}

void SceneCatalogue::Register(const std::string& name, const std::string& path, SceneBuilder builder)
{
    for (auto& e : entries)
        if (e.name == name)
        {
            // A name registered again keeps its place in the list and takes the new path and
            // builder, so names stay unique.
            e = Entry{name, path, std::move(builder)};
            return;
        }
    entries.push_back(Entry{name, path, std::move(builder)});
}

const SceneCatalogue::Entry* SceneCatalogue::Find(const std::string& nameOrPath) const
{
    for (const auto& e : entries)
        if (e.name == nameOrPath || e.path == nameOrPath)
            return &e;
    return nullptr;
}

} // namespace engine
