#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The path of the file in the first folder that has it, or "".
std::string firstExisting(const std::vector<std::string>& folders, const std::string& file) {
  for (const auto& folder : folders) {
    const fs::path p = fs::path(folder) / file;
    std::error_code ec;
    if (fs::exists(p, ec)) return p.string();
  }
  return "";
}

}  // namespace

// ---- AssetBundle --------------------------------------------------------------------------

AssetBundle::AssetBundle(AssetManager& owner, std::string name, std::vector<std::string> folders)
    : owner_(owner), name_(std::move(name)), folders_(std::move(folders)) {}

GameObject* AssetBundle::loadTemplate(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end()) {
    if (GameObject* g = it->second.get()) return g;
  }
  auto& registry = AssetManager::templateRegistry();
  auto b = registry.find(name_);
  if (b == registry.end()) return nullptr;
  auto t = b->second.find(name);
  if (t == b->second.end()) return nullptr;
  World& world = owner_.world_;
  world.beginDeferredCreation();
  GameObject* root = t->second(world);
  if (root) world.moveToTemplates(root);
  world.endDeferredCreation();
  templates_[name] = Ref<GameObject>(root);
  return root;
}

std::map<std::string, std::string> AssetBundle::files(const std::vector<std::string>& extensions) const {
  std::map<std::string, std::string> out;
  for (const auto& folder : folders_) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
      out.emplace(entry.path().stem().string(), entry.path().string());
    }
  }
  return out;
}

std::string AssetBundle::path(const std::string& file) const {
  return firstExisting(folders_, file);
}

// ---- AssetManager -------------------------------------------------------------------------

AssetManager::AssetManager(World& world) : world_(world) {
  roots_ = {DORVALIN_CONTENT_DIR, DORVALIN_GENERATED_CONTENT_DIR};
}

std::map<std::string, std::map<std::string, TemplateBuilder>>& AssetManager::templateRegistry() {
  static std::map<std::string, std::map<std::string, TemplateBuilder>> registry;
  return registry;
}

std::map<std::string, std::map<std::string, std::function<void(SpriteAtlas&)>>>&
AssetManager::atlasRegistry() {
  static std::map<std::string, std::map<std::string, std::function<void(SpriteAtlas&)>>> registry;
  return registry;
}

void AssetManager::registerTemplate(const std::string& bundle, const std::string& name,
                                    TemplateBuilder builder) {
  templateRegistry()[bundle][name] = std::move(builder);
}

void AssetManager::registerAtlas(const std::string& atlas, std::function<void(SpriteAtlas&)> filler,
                                 const std::string& part) {
  atlasRegistry()[atlas][part] = std::move(filler);
}

std::string AssetManager::findFile(const std::string& relative) const {
  return firstExisting(roots_, relative);
}

std::optional<std::string> AssetManager::textAsset(const std::string& folder, const std::string& name) const {
  const std::string path = findFile(folder + "/" + name + ".txt");
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> AssetManager::textAssetNames(const std::string& folder) const {
  std::vector<std::string> out;
  for (const auto& root : roots_) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".txt")
        out.push_back(entry.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

AssetBundle* AssetManager::loadBundle(const std::string& name) {
  if (auto* b = bundle(name)) return b;
  std::vector<std::string> folders;
  for (const auto& root : roots_) {
    const fs::path p = fs::path(root) / "bundles" / name;
    std::error_code ec;
    if (fs::is_directory(p, ec)) folders.push_back(p.string());
  }
  if (folders.empty() && !templateRegistry().count(name)) {
    Log::error("asset bundle not found: ", name);
    return nullptr;
  }
  auto b = std::make_unique<AssetBundle>(*this, name, std::move(folders));
  b->loaded_ = true;
  AssetBundle* raw = b.get();
  bundles_[name] = std::move(b);
  return raw;
}

std::shared_ptr<BundleLoad> AssetManager::loadBundleAsync(const std::string& name) {
  auto load = std::make_shared<BundleLoad>();
  load->name = name;
  loads_.push_back(load);
  return load;
}

void AssetManager::frameStart(World&) {
  for (auto& load : loads_) {
    if (load->done) continue;
    if (load->framesLeft-- > 0) continue;
    load->bundle = loadBundle(load->name);
    load->done = true;
  }
  std::erase_if(loads_, [](const auto& l) { return l->done; });
}

AssetBundle* AssetManager::bundle(const std::string& name) const {
  auto it = bundles_.find(name);
  return it == bundles_.end() ? nullptr : it->second.get();
}

void AssetManager::unloadBundle(const std::string& name) {
  auto it = bundles_.find(name);
  if (it == bundles_.end()) return;
  for (auto& [n, t] : it->second->templates_)
    if (GameObject* g = t.get()) world_.destroy(g);
  bundles_.erase(it);
}

void AssetManager::unloadUnused() {}

SpriteAtlas* AssetManager::loadAtlas(const std::string& name) {
  if (auto* a = atlas(name)) return a;
  auto a = std::make_unique<SpriteAtlas>(name);
  bool found = false;
  for (const auto& root : roots_) {
    const fs::path dir = fs::path(root) / "atlases" / name;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    found = true;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() != ".png") continue;
      if (auto bmp = Bitmap::loadPng(entry.path().string())) a->add(entry.path().stem().string(), bmp);
    }
  }
  auto fillers = atlasRegistry().find(name);
  if (fillers != atlasRegistry().end()) {
    found = true;
    for (const auto& [part, filler] : fillers->second)
      filler(*a);
  }
  if (!found) {
    Log::error("sprite atlas not found: ", name);
    return nullptr;
  }
  SpriteAtlas* raw = a.get();
  atlases_[name] = std::move(a);
  return raw;
}

SpriteAtlas* AssetManager::atlas(const std::string& name) const {
  auto it = atlases_.find(name);
  return it == atlases_.end() ? nullptr : it->second.get();
}

void AssetManager::unloadAtlas(const std::string& name) {
  atlases_.erase(name);
}

}  // namespace engine
