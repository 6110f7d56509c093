/*
 * Holds the object tree: who owns whom, who is active, and how objects are found, moved, copied
 * and marked for destruction. Ownership runs downwards through unique_ptr vectors, a scene's roots
 * or a parent's children, while the raw parent and scene pointers must be updated with each move.
 * Activity is computed by walking up the parents, so SetActive and SetParent compare it before and
 * after and pass a difference to ActivationChanged. Instantiate copies first, attaches second and
 * asks the engine for birth last; Destroy marks and queues.
 */
#include "engine/scene/GameObject.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine
{

GameObject::GameObject(std::string name_) : name(std::move(name_)), transform(*this) {}

GameObject::~GameObject()
{
    // Children first, then our components (last added first), as the engine's teardown promises.
    children.clear();
    while (!components.empty())
        components.pop_back();
}

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    // Callbacks depend on the effective state, not on the flag. Under an inactive parent it is
    // false before and after, so switching the child on changes activeSelf and delivers nothing.
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    Engine::TouchCurrentStructure();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        ActivationChanged(nowActive);
}

void GameObject::MarkDestroyed()
{
    destroyMarked = true;
    Engine::TouchCurrentStructure();
}

void GameObject::ActivationChanged(bool nowActive)
{
    // While a scene is still being built no callbacks go out; the same holds for objects in no
    // scene, such as fresh copies.
    if (!scene || !scene->IsLoaded() || !Engine::HasCurrent())
        return;
    if (nowActive)
    {
        Engine::Current().ComeToLife(*this);
        return;
    }
    ForEachInHierarchy(
        [](GameObject& o)
        {
            // Indexed, with the size read each round, because OnDisable may add a component and
            // reallocate the vector, which would invalidate iterators.
            for (std::size_t i = 0; i < o.components.size(); ++i)
            {
                Component* c = o.components[i].get();
                Engine::Current().Routines().StopAll(*c); // a deactivated host loses its routines
                // Only components that had OnEnable get OnDisable, so those already disabled or in
                // an inactive branch get no second call.
                if (c->enabledCalled)
                {
                    c->enabledCalled = false;
                    Engine::Guard("OnDisable", c, [c] { c->OnDisable(); });
                }
            }
        });
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->owner = this;
    components.push_back(std::move(component));
    Engine::TouchCurrentStructure();
    // Added to an object of a loaded scene: it comes to life at the flush (at once outside a frame). During a
    // scene build it waits for the load.
    if (scene && scene->IsLoaded() && ActiveInHierarchy() && Engine::HasCurrent())
        Engine::Current().RequestBirth(*this);
}

void GameObject::SetScene(Scene* s)
{
    ForEachInHierarchy([s](GameObject& o) { o.scene = s; });
}

GameObject* GameObject::Find(const std::string& path) const
{
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& child : children)
        if (child->name == head)
        {
            if (slash == std::string::npos)
                return child.get();
            // Siblings may share a name, so a failed descent goes on to the next one: for "A/B"
            // with two children A, of which only the second has a B, that B is returned.
            if (GameObject* found = child->Find(path.substr(slash + 1)))
                return found;
        }
    return nullptr;
}

GameObject& GameObject::CreateChild(const std::string& childName)
{
    auto child = std::make_unique<GameObject>(childName);
    child->parent = this;
    child->scene = scene;
    GameObject& ref = *child;
    children.push_back(std::move(child));
    Engine::TouchCurrentStructure();
    return ref;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if (newParent == parent)
        return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this)
            return; // never under our own descendant
    // World values are read through the old parents, so they must be taken before parent changes
    // below.
    Vector2 position = transform.Position();
    float rotation = transform.Rotation();
    Vector2 scale = transform.LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parent)
    {
        auto it = std::find_if(parent->children.begin(), parent->children.end(),
                               [this](const auto& c) { return c.get() == this; });
        // The owning pointer is held in self while the object is in neither list; erasing the
        // emptied slot then destroys nothing.
        self = std::move(*it);
        parent->children.erase(it);
    }
    else if (scene)
    {
        self = scene->Release(*this);
    }
    if (!self)
        return;

    parent = newParent;
    if (newParent)
    {
        // The new parent may sit in another scene, so the whole subtree's scene pointers follow.
        SetScene(newParent->scene);
        newParent->children.push_back(std::move(self));
    }
    else if (scene)
    {
        scene->Adopt(std::move(self));
    }
    Engine::TouchCurrentStructure();
    if (worldPositionStays)
    {
        // Dividing by the new parent's scale undoes it: world scale 6 under a parent of 3 gives
        // local 2. A zero parent scale can't be divided by, so the world scale is stored as it is.
        Vector2 parentScale = newParent ? newParent->transform.LossyScale() : Vector2{1, 1};
        transform.localScale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y};
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    // Needed even when no setter ran above: the new ancestors alone change the world placement,
    // and Version() must rise to show it.
    transform.Touch();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        ActivationChanged(nowActive);
}

std::size_t GameObject::SiblingIndex() const
{
    const auto& list = parent ? parent->children : scene->Roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    auto& list = parent ? parent->children : scene->roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it == list.end())
        return;
    auto self = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so the largest index is the end: with four siblings, three remain
    // and index 9 becomes 3.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Engine::TouchCurrentStructure();
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

GameObject* GameObject::FindObject(const std::string& nameOrPath)
{
    for (Scene* s : Engine::Current().LoadedScenes())
        if (GameObject* o = s->Find(nameOrPath); o && o->ActiveInHierarchy() && !o->destroyMarked)
            return o;
    // Not a root or a root path: any active object of that name.
    GameObject* found = nullptr;
    // The callback has no way to stop the walk, so found keeps the first match and ignores later
    // ones.
    Engine::Current().ForEachObject(
        [&](GameObject& o)
        {
            if (!found && o.name == nameOrPath && o.ActiveInHierarchy() && !o.destroyMarked)
                found = &o;
        });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> out;
    Engine::Current().ForEachObject(
        [&](GameObject& o)
        {
            if (o.tag == tag && o.ActiveInHierarchy() && !o.destroyMarked)
                out.push_back(&o);
        });
    return out;
}

namespace
{
std::unique_ptr<GameObject> CopyHierarchy(const GameObject& original, CloneMap& map,
                                          std::vector<Component*>& copies)
{
    auto copy = std::make_unique<GameObject>(original.name);
    copy->tag = original.tag;
    // The copy has no scene yet, so this only sets the flag and sends no callbacks.
    copy->SetActive(original.ActiveSelf());
    copy->GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    copy->GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
    copy->GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    map.Add(&original, copy.get());
    for (const auto& c : original.Components())
    {
        if (c->IsDestroyMarked())
            continue;
        auto cc = c->Clone();
        map.Add(c.get(), cc.get());
        copies.push_back(cc.get());
        copy->AdoptComponent(std::move(cc));
    }
    for (const auto& child : original.Children())
    {
        if (child->IsDestroyMarked())
            continue;
        copy->AdoptChild(CopyHierarchy(*child, map, copies));
    }
    return copy;
}
} // namespace

// Unlike Attach, this requests no birth; Instantiate does that once for the whole copy.
void GameObject::AdoptComponent(std::unique_ptr<Component> component)
{
    component->owner = this;
    components.push_back(std::move(component));
    Engine::TouchCurrentStructure();
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child)
{
    child->parent = this;
    child->SetScene(scene);
    children.push_back(std::move(child));
    Engine::TouchCurrentStructure();
}

GameObject& Instantiate(const GameObject& original, GameObject* parent)
{
    CloneMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> copy;
    {
        // Every handle made while copying is recorded; those the copies keep and that aim inside the original
        // are aimed at the copy, so no component has to list its references.
        HandleRecorder recorder;
        copy = CopyHierarchy(original, map, copies);
        // Waits for the complete map, since a component may refer to an object that is copied
        // after it.
        recorder.Repoint(map.Copies());
    }
    copy->name = original.name + " (Clone)";
    GameObject& ref = *copy;
    Scene* scene = parent ? parent->GetScene() : original.GetScene();
    if (!scene && Engine::HasCurrent())
        scene = Engine::Current().ActiveScene();
    if (parent)
        parent->AdoptChild(std::move(copy));
    else if (scene)
        scene->Adopt(std::move(copy));
    // Runs once the copy has been handed to its parent or scene and before birth is requested, so
    // OnCloned can adjust pointers ahead of that.
    for (Component* c : copies)
        Engine::Guard("OnCloned", c, [&] { c->OnCloned(map); });
    if (scene && scene->IsLoaded() && Engine::HasCurrent())
        Engine::Current().RequestBirth(ref);
    return ref;
}

GameObject& Instantiate(const GameObject& original, Vector2 worldPosition, GameObject* parent)
{
    GameObject& copy = Instantiate(original, parent);
    copy.GetTransform().SetPosition(worldPosition);
    return copy;
}

void Destroy(GameObject* object)
{
    if (!object || object->IsDestroyMarked())
        return;
    // All descendants are marked at once, so lookups such as FindWithTag skip them right away, but
    // only the top object is queued, because it owns the rest.
    object->ForEachInHierarchy([](GameObject& o) { o.MarkDestroyed(); });
    if (Engine::HasCurrent())
        Engine::Current().QueueDeath(*object);
}

void Destroy(GameObject* object, float seconds)
{
    if (object && Engine::HasCurrent())
        Engine::Current().DestroyLater(*object, seconds);
}

void Destroy(Component* component)
{
    if (!component || component->IsDestroyMarked())
        return;
    component->MarkDestroyed();
    if (Engine::HasCurrent())
        Engine::Current().QueueDeath(*component);
}

} // namespace engine
