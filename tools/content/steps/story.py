"""Expands {"chapter": ...} entries, the story's chapters written as arcs of quests, into the
chapter, arc, quest and collectible assets, the prize track and the quests' texts. See
docs/story.md."""
from project import ContentError

ORDER = 40

# What each kind of quest is: its record class and the bubble it shows.
KINDS = {
    "star": ("CinematicQuestData", "StarCost"),
    "look": ("CinematicQuestData", "LookExamine"),
    "free": ("CinematicQuestData", "Free"),
    "auto": ("CinematicQuestData", "Automatic"),
    "travel": ("CinematicQuestData", "Travel"),
    "travelQuest": ("CinematicQuestData", "TravelQuest"),
    "collect": ("CollectibleQuestData", "LookExamine"),
    "estate": ("VastmarkEstateQuestData", "VastmarkEstatePurchase"),
}
QUEST_MEMBERS = {"quest", "kind", "cost", "trigger", "after", "title", "short", "deco", "metadata",
                 "item", "animated", "decoItem", "question", "formerly"}


def text_pair(source, value, what):
    if isinstance(value, str):
        return [value, value]
    if isinstance(value, list) and len(value) == 2 and all(isinstance(v, str) for v in value):
        return value
    raise ContentError(source, f'{what} must be ["English", "Español"]')


def formerly(source, node, uid):
    """The ids a chapter, arc or quest had in older editions, which older saves still use."""
    ids = node.get("formerly", [])
    if not isinstance(ids, list) or not all(isinstance(i, str) and i for i in ids):
        raise ContentError(source, f'"formerly" of "{uid}" must be a list of ids')
    return list(ids)


def configuration(name, cinematics):
    """A cinematic script makes a whole configuration; a bare timeline is wrapped in one."""
    return name if cinematics[name] == "CinematicConfiguration" else {"timelineAsset": name}


def expand_quest(source, quest, arc_name, names, cinematics, existing):
    uid = quest["quest"]
    unknown = set(quest) - QUEST_MEMBERS
    if unknown:
        raise ContentError(source, f'quest "{uid}" has unknown members {sorted(unknown)}')
    kind = quest.get("kind", "star")
    if kind not in KINDS:
        raise ContentError(source, f'quest "{uid}" has unknown kind "{kind}"')
    record, poi_type = KINDS[kind]
    for before in quest.get("after", []):
        if before not in names:
            raise ContentError(source, f'quest "{uid}" comes after "{before}", which is not before it')
    attributes = []
    if quest.get("animated"):
        attributes.append("AnimatedObject")
    if quest.get("deco"):
        attributes.append("DecoChoice")
    asset = {
        "asset": uid, "type": record, "_uid": uid, "triggerId": quest["trigger"],
        "summaryTitle": text_pair(source, quest["title"], f'the title of "{uid}"')[0],
        "shortDisplayName": f"{uid}_Short", "completeCost": quest.get("cost", 0),
        "parentContainer": arc_name, "prerequesiteQuests": list(quest.get("after", [])),
        "subsequentQuests": [], "poiType": poi_type, "attributes": attributes,
        "questMetadata": list(quest.get("metadata", [])), "alternativeIds": formerly(source, quest, uid),
    }
    if quest.get("decoItem"):
        asset["zuraDecoItemGrantedOnQuestComplete"] = quest["decoItem"]
    if record != "VastmarkEstateQuestData" and f"{uid}_Cinematic" in cinematics:
        asset["cinematicConfiguration"] = configuration(f"{uid}_Cinematic", cinematics)
    if record == "CollectibleQuestData":
        item = quest.get("item")
        if not isinstance(item, dict) or "total" not in item:
            raise ContentError(source, f'collectible quest "{uid}" needs an "item" with its "total"')
        asset["itemData"] = item.get("uid", f"{uid}_Item")
        if f"{uid}_Found_Cinematic" in cinematics:
            asset["itemCollectedCinematicConfiguration"] = configuration(
                f"{uid}_Found_Cinematic", cinematics)
    if record == "VastmarkEstateQuestData" and quest.get("question") in existing:
        asset["decoQuestion"] = quest["question"]
    return asset


def expand_item(source, quest, existing):
    uid, item = quest["quest"], quest["item"]
    item_uid = item.get("uid", f"{uid}_Item")
    return item_uid, {
        "asset": item_uid, "type": "CollectibleQuestItemData", "_uid": item_uid,
        "itemId": item.get("id", item_uid), "sprite": item["sprite"] if item.get("sprite") in existing else "",
        "totalQuantity": item["total"],
        "itemTitleLocalizationKey": f"{item_uid}_Title", "itemMessageLocalizationKey": f"{item_uid}_Message",
    }, {f"{item_uid}_Title": text_pair(source, item["title"], f'the title of "{item_uid}"'),
        f"{item_uid}_Message": text_pair(source, item["message"], f'the message of "{item_uid}"')}


def expand_chapter(project, entry, cinematics, existing):
    data, source = entry.data, entry.source
    chapter = data["chapter"]
    texts = {"texts": f"story_{chapter}"}
    assets, arcs, items, quests_by_name = [], [], [], {}
    names = set()
    for index, arc in enumerate(data.get("arcs", [])):
        arc_name = arc["arc"]
        previous = data["arcs"][index - 1]["arc"] if index > 0 else None
        following = data["arcs"][index + 1]["arc"] if index + 1 < len(data["arcs"]) else None
        arc_quests = []
        for quest in arc.get("quests", []):
            asset = expand_quest(source, quest, arc_name, names, cinematics, existing)
            uid = asset["asset"]
            if uid in quests_by_name:
                raise ContentError(source, f'quest "{uid}" appears twice')
            names.add(uid)
            quests_by_name[uid] = asset
            arc_quests.append(uid)
            texts[uid] = text_pair(source, quest["title"], f'the title of "{uid}"')
            texts[f"{uid}_Short"] = text_pair(source, quest.get("short", quest["title"]), f'the short name of "{uid}"')
            if asset["type"] == "CollectibleQuestData":
                item_uid, item_asset, item_texts = expand_item(source, quest, existing)
                items.append(item_uid)
                assets.append(item_asset)
                texts.update(item_texts)
        # The quests that follow each quest, in arc order, so that a fork lists its branches in turn.
        for uid in arc_quests:
            for before in quests_by_name[uid]["prerequesiteQuests"]:
                quests_by_name[before]["subsequentQuests"].append(uid)
        arcs.append(arc_name)
        assets.append({
            "asset": arc_name, "type": "ArcData", "_uid": arc_name, "displayName": arc.get("displayName", arc_name),
            "quests": arc_quests, "requiredItemsToUnlock": [previous] if previous else [],
            "subsequentItems": [following] if following else [],
            "alternativeIds": formerly(source, arc, arc_name),
        })
    assets.extend(quests_by_name.values())

    prizes = data.get("prizes", [])
    total = sum(asset["completeCost"] for asset in quests_by_name.values())
    track = {"asset": f"{chapter}_Prizes", "type": "RoomRewardProgressionData", "roomRewardDatas": [
        {"NumberOfStarsSpentToUnlockReward": stars, "RewardToGrant": reward} for stars, reward in prizes]}
    if data.get("welcomeReward"):
        track["unlockRewardData"] = data["welcomeReward"]
    assets.append(track)

    locations = []
    for location in data.get("locations", []):
        uid, base, modifier = location
        if base not in existing or modifier not in existing:
            continue
        locations.append({"uid": uid, "baseLocation": base, "modifierSceneReference": modifier})
    # The room whose blackboard keeps all it heard while the chapter is in progress.
    main_location = data.get("mainLocation", locations[0]["baseLocation"] if locations else chapter)
    assets.append({
        "asset": chapter, "type": "ChapterData", "_uid": chapter, "displayName": data.get("displayName", chapter),
        "mainLocationIdentifier": main_location, "locations": locations, "arcs": arcs,
        "collectibleQuestItemDatas": items, "roomRewardProgressionData": f"{chapter}_Prizes",
        "chapterType": data.get("chapterType", "StoryRoom"),
        "triggers": [{"setName": "eventList", "strings": data.get("events", [])},
                     {"setName": "triggerList", "strings": sorted({q["triggerId"] for q in quests_by_name.values()})}],
        "address": data.get("address", []), "alternativeIds": formerly(source, data, chapter),
    })
    if total and prizes and prizes[-1][0] != total:
        raise ContentError(source, f"the last prize of {chapter} is at {prizes[-1][0]} stars, but its quests cost {total}")
    for asset in assets:
        project.add(source, asset)
    project.add(source, texts)


def run(project):
    chapters = project.take("chapter")
    # Rooms, scenes, pictures and questions come from their own features; a chapter names them
    # once they exist.
    existing = {entry.name for entry in project.entries if entry.kind in ("asset", "scene", "template")}
    cinematics = {entry.name: entry.data["type"] for entry in project.entries if entry.kind == "asset"
                  and entry.data.get("type") in ("TimelineAsset", "CinematicConfiguration")}
    for entry in chapters:
        expand_chapter(project, entry, cinematics, existing)
