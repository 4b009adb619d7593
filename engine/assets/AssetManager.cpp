/*
 * Finds content in an ordered list of root folders and keeps loaded bundles and atlases by name
 * until they are unloaded. Templates and atlas fillers come from registries shared by the whole
 * process, while the loaded objects belong to one manager and its world. A bundle joins its
 * folders with the templates registered under its name and builds each template on demand. An
 * atlas is put together from PNG files, then code fillers, then SVG sources. frameStart() does the
 * delayed work: it redraws vector sprites when the pixel scale changes and finishes asynchronous
 * bundle loads.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/VectorImage.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The path of the file in the first folder that has it, or "".
std::string firstExisting(const std::vector<std::string>& folders, const std::string& file) {
  // The order of the folders is the priority. With the error_code overload, a folder that cannot
  // be examined is passed over instead of throwing.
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

// Returns the cached tree while its Ref still yields an object; otherwise the builder runs again,
// also after a builder that returned null. An unregistered name gives nullptr without a log entry.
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
  // The root is moved to the template store before deferred creation ends, so the tree is already
  // in its place when the world leaves that mode.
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
    // A folder that cannot be opened gives an empty iteration. Subfolders are not searched.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      // The comparison includes the dot and is case-sensitive: ".WAV" does not match ".wav".
      if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
      // emplace keeps an existing entry, so a file in an earlier folder hides one of the same base
      // name in a later folder. Within one folder, "hit.wav" and "hit.ogg" share the key "hit",
      // and the directory order decides.
      out.emplace(entry.path().stem().string(), entry.path().string());
    }
  }
  return out;
}

std::string AssetBundle::path(const std::string& file) const {
  return firstExisting(folders_, file);
}

// ---- AssetManager -------------------------------------------------------------------------

AssetManager::AssetManager(World& world) : world_(world), roots_(packagedRoots()) {}

std::vector<std::string> AssetManager::packagedRoots() {
  return {DORVALIN_CONTENT_DIR, DORVALIN_GENERATED_CONTENT_DIR};
}

// A static inside the function is created on the first call, so registrations made by static
// initialisers in other source files work in any order.
std::map<std::string, std::map<std::string, TemplateBuilder>>& AssetManager::templateRegistry() {
  static std::map<std::string, std::map<std::string, TemplateBuilder>> registry;
  return registry;
}

std::map<std::string, std::map<std::string, std::function<void(SpriteAtlas&)>>>&
AssetManager::atlasRegistry() {
  static std::map<std::string, std::map<std::string, std::function<void(SpriteAtlas&)>>> registry;
  return registry;
}

// Registering the same pair again replaces the builder, but a template a bundle has already built
// stays as it is. Bundles look here on request, so a template may be registered after its bundle
// was loaded.
void AssetManager::registerTemplate(const std::string& bundle, const std::string& name,
                                    TemplateBuilder builder) {
  templateRegistry()[bundle][name] = std::move(builder);
}

// An atlas that is already loaded is not filled again by a later registration.
void AssetManager::registerAtlas(const std::string& atlas, std::function<void(SpriteAtlas&)> filler,
                                 const std::string& part) {
  atlasRegistry()[atlas][part] = std::move(filler);
}

std::string AssetManager::findFile(const std::string& relative) const {
  return firstExisting(roots_, relative);
}

// The first root that has the file decides; if it cannot be opened there, later roots are not
// tried. Binary mode leaves line endings as they are in the file.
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
  // The same name may come from several roots. unique() drops only neighbouring duplicates, so the
  // sort has to come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// A bundle may consist of folders, of registered templates or of both; it is unknown only when it
// has neither. The folders keep the order of the roots, which gives earlier roots priority in
// path() and files().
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
  // Taken before the move. The map owns the bundle, so the pointer holds until unloadBundle().
  AssetBundle* raw = b.get();
  bundles_[name] = std::move(b);
  return raw;
}

// Each call gets its own BundleLoad, even for a bundle that is already loaded, and done is false
// on return.
std::shared_ptr<BundleLoad> AssetManager::loadBundleAsync(const std::string& name) {
  auto load = std::make_shared<BundleLoad>();
  load->name = name;
  loads_.push_back(load);
  return load;
}

void AssetManager::frameStart(World&) {
  // A screen of another size: the vector sprites are drawn again at the new density.
  const float scale = pixelScale();
  // The tolerance keeps rounding noise in the scale from redrawing every sprite.
  for (auto& [n, a] : atlases_)
    if (std::abs(a->pixelScale() - scale) > 1e-4f) rasteriseAgain(*a, scale);
  for (auto& load : loads_) {
    if (load->done) continue;
    // framesLeft starts at 1: the first frameStart() after the request lowers it to 0 and skips,
    // the second one loads.
    if (load->framesLeft-- > 0) continue;
    load->bundle = loadBundle(load->name);
    // Set on failure too, with bundle left null, so a waiting caller must check bundle as well as
    // done.
    load->done = true;
  }
  // Removed after the loop, because erasing inside it would invalidate the iteration. Callers keep
  // their own share of the finished BundleLoad.
  std::erase_if(loads_, [](const auto& l) { return l->done; });
}

AssetBundle* AssetManager::bundle(const std::string& name) const {
  auto it = bundles_.find(name);
  return it == bundles_.end() ? nullptr : it->second.get();
}

// Destroys the bundle's template trees in the world and then the bundle itself. Pointers from
// loadBundle() and in a finished BundleLoad are invalid afterwards.
void AssetManager::unloadBundle(const std::string& name) {
  auto it = bundles_.find(name);
  if (it == bundles_.end()) return;
  for (auto& [n, t] : it->second->templates_)
    if (GameObject* g = t.get()) world_.destroy(g);
  bundles_.erase(it);
}

void AssetManager::unloadUnused() {}

// An explicit scale above 0 wins, then the UI's stage scale, then 1. Setting 0 therefore goes back
// to following the UI.
float AssetManager::pixelScale() const {
  if (pixelScale_ > 0) return pixelScale_;
  const UiSystem* ui = world_.findModule<UiSystem>();
  return ui && ui->stage().scale > 0 ? ui->stage().scale : 1.0f;
}

// Walks the roots backwards and lets later writes replace earlier ones. If two roots both hold
// coin.svg, the second root's path is stored first and then overwritten by the first root's. The
// map also gives the order by name.
std::vector<std::string> AssetManager::spriteSources(const std::string& atlas) const {
  std::map<std::string, std::string> byName;
  // Earlier roots win: the committed content over the generated.
  for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(*root) / "sprites" / atlas, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".svg")
        byName[entry.path().stem().string()] = entry.path().string();
  }
  std::vector<std::string> out;
  for (auto& [n, path] : byName)
    out.push_back(path);
  return out;
}

// Each check runs only while error is still empty, so the log names the first problem. A broken
// source still yields a sprite, the missing mark, and the atlas keeps an entry under that name.
const Sprite* AssetManager::addVectorSprite(SpriteAtlas& atlas, const std::string& path, float scale) {
  const std::string name = fs::path(path).stem().string();
  std::string text, error;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream s;
      s << in.rdbuf();
      text = s.str();
    } else {
      error = "cannot be read";
    }
  }
  const std::optional<glm::vec2> size = error.empty() ? vector_image::documentSize(text) : std::nullopt;
  if (error.empty() && !size) error = "no <svg> root with a width and height or a viewBox";
  if (error.empty()) error = vector_image::checkWellFormed(text);
  // The fallback size applies only when the document states none; a malformed document with a
  // readable size keeps its own.
  const glm::vec2 stageSize = size.value_or(glm::vec2(kMissingSpriteSize));
  const float density = error.empty() ? vector_image::documentRasterScale(text) : 1.0f;
  const glm::ivec2 px = vector_image::pixelSize(stageSize, scale * density);
  if (!error.empty()) {
    Log::error("sprite source ", path, " does not parse: ", error);
    return atlas.add(name, vector_image::missingMark(px.x, px.y), stageSize, path);
  }
  // Drawn when first shown: a scene rasterises only the sprites it draws.
  const glm::vec4 border = vector_image::documentBorder(text);
  // The text is moved into the atlas here, so the border has to be read from it beforehand.
  return atlas.addVector(name, std::move(text), px, stageSize, path, border);
}

// The three kinds of source are added in a fixed order, PNG files, fillers, vector sources, and
// that order settles which one a shared name ends up with.
SpriteAtlas* AssetManager::loadAtlas(const std::string& name) {
  if (auto* a = atlas(name)) return a;
  auto a = std::make_unique<SpriteAtlas>(name);
  bool found = false;
  for (const auto& root : roots_) {
    const fs::path dir = fs::path(root) / "atlases" / name;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    // The folder alone is enough: an atlas with an empty folder loads without sprites and is not
    // an error.
    found = true;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() != ".png") continue;
      // A PNG that does not load is skipped, and the rest of the atlas still loads.
      if (auto bmp = Bitmap::loadPng(entry.path().string())) a->add(entry.path().stem().string(), bmp);
    }
  }
  auto fillers = atlasRegistry().find(name);
  if (fillers != atlasRegistry().end()) {
    found = true;
    for (const auto& [part, filler] : fillers->second)
      filler(*a);
  }
  // The vector sources come last: a sprite the content ships is never the code's.
  const float scale = pixelScale();
  // Records the scale the sprites are made for; frameStart() compares against it to decide whether
  // to redraw.
  a->setPixelScale(scale);
  for (const std::string& path : spriteSources(name)) {
    found = true;
    addVectorSprite(*a, path, scale);
  }
  if (!found) {
    Log::error("sprite atlas not found: ", name);
    // Nothing is stored, so a later call searches again and can succeed once a source or filler
    // exists.
    return nullptr;
  }
  SpriteAtlas* raw = a.get();
  atlases_[name] = std::move(a);
  return raw;
}

// Reads the SVG files from disk again; sprites from PNG files and fillers are not redone. The new
// scale is stored first, otherwise frameStart() would see a difference on every frame.
void AssetManager::rasteriseAgain(SpriteAtlas& atlas, float scale) {
  atlas.setPixelScale(scale);
  for (const std::string& path : spriteSources(atlas.name()))
    addVectorSprite(atlas, path, scale);
}

SpriteAtlas* AssetManager::atlas(const std::string& name) const {
  auto it = atlases_.find(name);
  return it == atlases_.end() ? nullptr : it->second.get();
}

// Frees the atlas, so pointers to it from loadAtlas() or atlas() are invalid afterwards. An
// unknown name does nothing.
void AssetManager::unloadAtlas(const std::string& name) {
  atlases_.erase(name);
}

}  // namespace engine
