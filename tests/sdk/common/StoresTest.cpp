/*
 * Tests the SDK's stores and collections: the memory and file caches, the stored dictionaries and
 * queues, folder copying, and the change-tracking containers. The store tests treat a second
 * object over the same folder, or a second Start, as a restart, so whatever is read back must have
 * come from disk. Several of them write or damage files by hand, which ties them to the exact
 * folder layout.
 */
#include "sdk/SdkTest.h"
#include "sdk/common/cache/FileSystemCache.h"
#include "sdk/common/cache/MemoryCache.h"
#include "sdk/common/collections/ChangeTrackingCollections.h"
#include "sdk/common/collections/CollectionsExtensions.h"
#include "sdk/common/http/services/HttpCacheEntry.h"

namespace sdk {

namespace {

namespace files = platform::files;
using engine::TimeSpan;
using testing::ElementsAre;

class SdkStores : public SdkTest {
 protected:
  SdkStores() { Start(); }

  // Each call makes a new cache over the same folder, so two calls share nothing but the files.
  auto OpenCache() const {
    return std::make_unique<FileSystemCache<std::string, int>>(
        DataPath("c"), UriSerializer::Instance(), JsonSerializer<int>::Instance(), Executor());
  }
  static auto Dictionary(const std::string& name) {
    return Injector()->StorageDictionaryFactory.Value()->Create(name);
  }
  static auto Queue(const std::string& id) {
    return EngineCommonService::Service()->StorageQueueCache().Get<int>(id);
  }
};

TEST_F(SdkStores, MemoryCacheDropsTheOldestWritesWhenItPrunes) {
  MemoryCache<std::string, int> cache(Executor());
  cache.SetMaxSize(2);
  cache.pruneEvery = 4;
  for (const char* key : {"a", "b", "a", "c"}) cache.Put(key, key[0]);
  // The fourth write triggers the counted prune. Writing "a" again made it newer than "b", so "b"
  // is the one that goes when three keys shrink to two.
  EXPECT_THAT(cache.Values(), ElementsAre('a', 'c'));

  // The counted prune cancelled the periodic job, which must have armed itself again.
  cache.ValueSizer = [](int) { return 1; };
  cache.InvalidateAll();
  cache.SetMaxAge(TimeSpan::FromMinutes(1));
  cache.Put("d", 1);
  // Six minutes is well past the one-minute maximum age, and the step gives the due job a frame to
  // run in.
  engine::WallClock::Advance(TimeSpan::FromMinutes(6));
  Step();
  EXPECT_FALSE(cache.ContainsKey("d"));
}

TEST_F(SdkStores, FileCacheSurvivesRestartsCorruptionAndLayoutChanges) {
  for (const char* key : {"a", "b", "c"}) {
    OpenCache()->Put(key, key[0]);
    Step(2);
  }
  const auto cache = OpenCache();
  cache->SetMaxSize(2);
  cache->Prune();
  EXPECT_FALSE(cache->ContainsKey("a"));
  EXPECT_EQ(cache->Get("c"), 'c');

  // An entry's file is named by the MD5 of its key, in a folder named by the first two hex digits,
  // which are 92 for "b".
  const std::string file = DataPath("c/92/" + ToMd5("b"));
  files::Write(file, "{");
  // An unreadable entry reads as the default value, 0 for an int; it is logged and its file is
  // deleted.
  EXPECT_EQ(cache->Get("b"), 0);
  EXPECT_TRUE(Logged("An error occurred reading a cache entry for key 'b'"));
  EXPECT_FALSE(files::Exists(file));

  // A version file that does not match makes the next cache over this folder start empty.
  files::Write(DataPath(".c.version"), "0");
  EXPECT_EQ(OpenCache()->Count(), 0);
}

TEST_F(SdkStores, BodiesCountTowardsTheByteLimitAfterARestart) {
  using Cache = FileSystemCache<std::string, HttpCacheEntry>;
  const auto persister = std::make_shared<HttpCachePersister>();
  const HttpCacheEntry entry{.Response = std::make_shared<HttpResponse>()};
  entry.Response->SetBody(Bytes(5000, 'x'));
  // This temporary cache is gone at the end of the statement, so the next one has just the files
  // to go by.
  Cache(DataPath("h"), persister, nullptr).Put("k", entry);

  Cache restarted(DataPath("h"), persister, nullptr);
  EXPECT_EQ(restarted.Get("k").Response->Body(), entry.Response->Body());
  restarted.SetMaxBytes(4000);
  // The 5000-byte body exceeds the 4000-byte limit, so the single entry goes, and no file or
  // folder may stay behind.
  restarted.Prune();
  EXPECT_TRUE(IsEmptyDirectory(DataPath("h")));
}

TEST_F(SdkStores, DictionariesAndQueuesSurviveARestart) {
  Dictionary("???")->Set("key", "value");
  for (const int item : {1, 2}) Queue("kept")->Enqueue(item);
  Queue("cleared")->Enqueue(3);
  Queue("cleared")->Clear();
  EXPECT_EQ(files::Read(DataPath("LocalDictionary/Pz8_/a2V5")), "value");
  // "abc" is no whole base64 group, so listing the dictionary reports it as a bad key and deletes
  // it.
  files::Write(DataPath("LocalDictionary/Pz8_/abc"), "stray");

  Start();
  ExpectError("Bad key in filesystem: ");
  EXPECT_THAT(Dictionary("???")->All().Values(), ElementsAre("value"));
  EXPECT_FALSE(files::Exists(DataPath("LocalDictionary/Pz8_/abc")));
  EXPECT_EQ(Queue("kept")->Dequeue(), 1);
  EXPECT_EQ(Queue("kept")->Peek(), 2);
  // An empty queue peeks as the default value instead of failing.
  EXPECT_EQ(Queue("cleared")->Peek(), 0);
}

TEST_F(SdkStores, AdoptsAFolderUnderItsOlderName) {
  files::Write(DataPath("LocalDictionary/Pz8/YQ==/a2V5"), "old");
  EXPECT_EQ(Dictionary("???a")->TryGetValue("key"), "old");
}

TEST_F(SdkStores, CopiesSubfoldersOnlyWhenDeep) {
  files::Write(DataPath("from/top"), "");
  files::Write(DataPath("from/sub/inner"), "");
  CopyDirectory(DataPath("from"), DataPath("flat"), false);
  CopyDirectory(DataPath("from"), DataPath("deep"));
  EXPECT_FALSE(files::FolderExists(DataPath("flat/sub")));
  EXPECT_TRUE(files::Exists(DataPath("deep/sub/inner")));
  // The target exists from the first copy, so copying there again throws.
  EXPECT_ANY_THROW(CopyDirectory(DataPath("from"), DataPath("flat")));
}

TEST(SdkCollections, ChangesBubbleUpOnlyFromCurrentValues) {
  using List = ChangeTrackingList<int>;
  ChangeTrackingDictionary<std::string, std::shared_ptr<List>> dictionary;
  const auto replaced = std::make_shared<List>(), current = std::make_shared<List>();
  dictionary.Add("k", replaced);
  dictionary.Set("k", current);
  int changes = 0;
  dictionary.Changed.AddOwnerless([&] { ++changes; });
  // Set detached this list from the dictionary, so its change is not counted; the one count comes
  // from current.
  replaced->Add(1);
  current->Add(2);
  EXPECT_FALSE(dictionary.Remove("absent"));
  EXPECT_EQ(changes, 1);

  Populate(Json::Parse(R"({"n": [4, 5]})"), dictionary);
  current->Clear();
  dictionary["n"]->RemoveAt(0);
  // Populate replaces the contents, so "k" leaves and clearing current no longer counts. That
  // gives 1 from before, 1 for Populate and 1 for RemoveAt.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(sdk::ToJson(dictionary), R"({"n":[5]})");
}

TEST(SdkCollections, MergesAndPartitions) {
  std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  Merge(map, std::map<std::string, int>{{"b", 3}, {"c", 4}}, std::plus());
  EXPECT_EQ(ToJson(map), R"({"a":1,"b":5,"c":4})");
  // A negative size works like its positive one, and 0 puts everything in a single part.
  EXPECT_EQ(ToJson(Partition<int>({1, 2, 3}, -2)), "[[1,2],[3]]");
  EXPECT_EQ(ToJson(Partition<int>({1, 2, 3}, 0)), "[[1,2,3]]");
}

}  // namespace

}  // namespace sdk
