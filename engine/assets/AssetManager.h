#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"

namespace engine {

class AssetManager;

/// Builds a template object tree (inactive, in the world's template store).
using TemplateBuilder = std::function<GameObject*(World&)>;

/// A named asset bundle: a folder under the content roots ("bundles/<name>/") for media files, and
/// the templates registered for it in code. Templates are built once, on first request, and
/// instantiate copies them.
class AssetBundle {
 public:
  AssetBundle(AssetManager& owner, std::string name, std::vector<std::string> folders);
  const std::string& name() const { return name_; }
  bool loaded() const { return loaded_; }

  /// The template tree, built on first request; nullptr when none is registered under that name.
  GameObject* loadTemplate(const std::string& name);
  /// Files of the bundle with one of the extensions (".wav", ".ogg"...), as full paths by base name.
  std::map<std::string, std::string> files(const std::vector<std::string>& extensions) const;
  /// The full path of a file of the bundle, or "".
  std::string path(const std::string& file) const;

 private:
  friend class AssetManager;
  AssetManager& owner_;
  std::string name_;
  std::vector<std::string> folders_;
  std::map<std::string, Ref<GameObject>> templates_;
  bool loaded_ = false;
};

/// An asynchronous bundle load: done after a frame.
struct BundleLoad {
  std::string name;
  AssetBundle* bundle = nullptr;
  bool done = false;
  int framesLeft = 1;
};

/// Content lookup for one world: text assets, bundles, templates and sprite atlases, from an ordered
/// list of content roots (the committed content, then the content the build generates).
class AssetManager : public WorldModule {
 public:
  explicit AssetManager(World& world);

  /// The packaged content roots: the committed content, then the content the build generates.
  static std::vector<std::string> packagedRoots();

  /// Replaces the content roots (searched in order).
  void setRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
  const std::vector<std::string>& roots() const { return roots_; }

  /// Text of "<root>/<folder>/<name>.txt"; nullopt when absent.
  std::optional<std::string> textAsset(const std::string& folder, const std::string& name) const;
  /// Base names of the ".txt" files of a folder, sorted.
  std::vector<std::string> textAssetNames(const std::string& folder) const;

  /// Registers a template builder under a bundle and a name (usually at program start).
  static void registerTemplate(const std::string& bundle, const std::string& name, TemplateBuilder builder);
  /// Registers code that fills a sprite atlas when it is loaded (placeholder art). An atlas may have
  /// several parts, filled in the order of their names; registering a part again replaces it.
  static void registerAtlas(const std::string& atlas, std::function<void(SpriteAtlas&)> filler,
                            const std::string& part = "");

  /// Loads a bundle synchronously (returns the loaded one when already loaded); nullptr if unknown.
  AssetBundle* loadBundle(const std::string& name);
  /// Starts loading a bundle; done a frame later.
  std::shared_ptr<BundleLoad> loadBundleAsync(const std::string& name);
  AssetBundle* bundle(const std::string& name) const;
  void unloadBundle(const std::string& name);
  /// Releases assets nothing refers to (after a scene change).
  void unloadUnused();

  /// Loads an atlas: its vector sources "sprites/<name>/<sprite>.svg" under the content roots, each
  /// rasterised at its stage size (the document's width and height) times the pixel scale, over
  /// "atlases/<name>/*.png" and the registered fillers; nullptr if it has none of them. A source that
  /// does not parse logs an error naming the file and shows the missing-sprite mark.
  SpriteAtlas* loadAtlas(const std::string& name);
  /// The vector sources of an atlas, one path per sprite name, sorted by name.
  std::vector<std::string> spriteSources(const std::string& atlas) const;
  /// Pixels per stage unit that vector sprites are drawn at: the UI's stage scale unless set. A change
  /// draws the loaded atlases' vector sprites again at the next frame, in place.
  float pixelScale() const;
  void setPixelScale(float scale) { pixelScale_ = scale; }
  /// The stage size given to a sprite whose source does not parse.
  static constexpr float kMissingSpriteSize = 64;
  SpriteAtlas* atlas(const std::string& name) const;
  void unloadAtlas(const std::string& name);

  /// A file under the content roots ("" when absent).
  std::string findFile(const std::string& relative) const;

  void frameStart(World& world) override;

 private:
  friend class AssetBundle;
  static std::map<std::string, std::map<std::string, TemplateBuilder>>& templateRegistry();
  static std::map<std::string, std::map<std::string, std::function<void(SpriteAtlas&)>>>& atlasRegistry();

  const Sprite* addVectorSprite(SpriteAtlas& atlas, const std::string& path, float scale);
  void rasteriseAgain(SpriteAtlas& atlas, float scale);

  World& world_;
  float pixelScale_ = 0;
  std::vector<std::string> roots_;
  std::map<std::string, std::unique_ptr<AssetBundle>> bundles_;
  std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases_;
  std::vector<std::shared_ptr<BundleLoad>> loads_;
};

}  // namespace engine
