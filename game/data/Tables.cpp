/*
 * Serves single fields of the text tables that the constructor loads through TextLoader. Each
 * getter passes its own row pointer, flag and asset name to field(), which does the lookup and the
 * bounds checks. The cached pointers point into textLoader's textDic, so they are valid only while
 * that loader and its entries exist.
 */
#include "data/Tables.h"

namespace {
// Getters return references, so a miss needs a text that outlives the call; all misses share this
// one.
const std::string kEmpty;
}

Tables::Tables(const engine::AssetManager& assets) : textLoader(std::make_unique<TextLoader>(assets)) {}

const TextRows* Tables::rowsOf(const std::string& assetName) const {
  auto it = textLoader->textDic.find(assetName);
  return it == textLoader->textDic.end() ? nullptr : &it->second;
}

// rows and flag are the calling getter's own members, taken by reference so that the lookup is
// remembered. The flag is separate from the pointer so that an absent table, whose pointer stays
// null, is not searched for again.
const std::string& Tables::field(const TextRows*& rows, int32_t& flag, const char* asset, int32_t dataY,
                                 int32_t dataX) {
  if (flag == 0) {
    rows = rowsOf(asset);
    flag = 1;
  }
  if (!rows || dataY < 0 || dataX < 0 || static_cast<std::size_t>(dataY) >= rows->size()) return kEmpty;
  const auto& row = (*rows)[dataY];
  return static_cast<std::size_t>(dataX) < row.size() ? row[dataX] : kEmpty;
}

const std::string& Tables::getMapData(int32_t y, int32_t x) {
  return field(mapData, mapDataFlg, "mapData", y, x);
}
const std::string& Tables::getItemData(int32_t y, int32_t x) {
  return field(itemData, itemDataFlg, "itemData", y, x);
}
const std::string& Tables::getStationData(int32_t y, int32_t x) {
  return field(stationData, stationDataFlg, "stationData", y, x);
}
const std::string& Tables::getAnimalData(int32_t y, int32_t x) {
  return field(animalData, animalDataFlg, "animalData", y, x);
}
const std::string& Tables::getTrainPartsData(int32_t y, int32_t x) {
  return field(trainPartsData, trainPartsDataFlg, "trainPartsData", y, x);
}
const std::string& Tables::getMokuhyouData(int32_t y, int32_t x) {
  return field(mokuhyouData, mokuhyouDataFlg, "mokuhyouData", y, x);
}
const std::string& Tables::getTsuuchiData(int32_t y, int32_t x) {
  return field(tsuuchiData, tsuuchiDataFlg, "tsuuchiData", y, x);
}
const std::string& Tables::getTutorialData(int32_t y, int32_t x) {
  return field(tutorialData, tutorialDataFlg, "tutorialData", y, x);
}
