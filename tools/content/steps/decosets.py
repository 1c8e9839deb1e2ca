"""Expands {"decoSetCalendar": ...} entries: the estate's timed decoration sets that return year
after year in the look of a hand-made set, each time with choices of their own, so that a set is
always coming. See docs/decoration.md.

{"decoSetCalendar": "VastmarkEstate", "years": [2027, 2036],
 "looks": [["03-01", "VE_Blossom"], ["06-01", "VE_Spring"], ["09-01", "VE_Harvest"], ["12-01", "VE_Frost"]]}

Each look on each day of each year makes the set "<look>_<year>", dated that day, unless a
hand-made set of the same chapter starts on it or later. Its choices are "<choice>_<year>": the
look's choices with their prices, pictures and skins, joined to their questions.
"""
import copy
import re

from project import ContentError

ORDER = 30

CALENDAR_MEMBERS = {"decoSetCalendar", "years", "looks"}
# What a returning set takes from its look; the rest is its own.
OWN_SET_MEMBERS = {"asset", "_uid", "_startDate", "decoChoicesReferences", "decoChoicesOverrideDataKey"}
DAY = re.compile(r"^(\d\d)-(\d\d)$")


def assets_of_type(project, type_name):
    return {entry.name: entry.data for entry in project.entries
            if entry.kind == "asset" and entry.data.get("type") == type_name}


def expand_calendar(project, entry, sets, choices, questions):
    source, chapter = entry.source, entry.name
    unknown = set(entry.data) - CALENDAR_MEMBERS
    if unknown:
        raise ContentError(source, f'the calendar of "{chapter}" has unknown members {sorted(unknown)}')
    first, last = entry.data["years"]
    # Dates in ISO 8601 compare as text.
    latest = max((data["_startDate"] for data in sets.values()
                  if data.get("targetChapterData") == chapter and not data.get("isPremium")), default="")
    for year in range(first, last + 1):
        for day, look in entry.data["looks"]:
            if not DAY.match(day):
                raise ContentError(source, f'"{day}" is not a day written as MM-DD')
            if look not in sets:
                raise ContentError(source, f'the calendar names "{look}", which is no decoration set')
            start = f"{year}-{day}T00:00:00Z"
            if start <= latest:
                continue
            add_set(project, source, sets[look], f"{look}_{year}", start, year, choices, questions)


def add_set(project, source, look, uid, start, year, choices, questions):
    data = {key: copy.deepcopy(value) for key, value in look.items() if key not in OWN_SET_MEMBERS}
    data = {"asset": uid, **data, "_uid": uid, "_startDate": start, "decoChoicesReferences": []}
    for bundle in look.get("decoChoicesReferences", []):
        choice = choices.get(bundle["decoChoiceReference"])
        question = questions.get(bundle["decoQuestionReference"])
        if choice is None or question is None:
            raise ContentError(source, f'the set "{look["asset"]}" names a choice or question that is missing')
        choice_uid = f"{choice['_uid']}_{year}"
        project.add(source, {**copy.deepcopy(choice), "asset": choice_uid, "_uid": choice_uid,
                             "decoChoiceIdentifier": f"{choice['decoChoiceIdentifier']}_{year}",
                             "sourceDecoSetUid": uid})
        question.setdefault("_decoChoices", []).append(choice_uid)
        data["decoChoicesReferences"].append({"decoChoiceId": choice_uid,
                                              "decoQuestionReference": bundle["decoQuestionReference"],
                                              "decoChoiceReference": choice_uid})
    project.add(source, data)


def run(project):
    calendars = project.take("decoSetCalendar")
    if not calendars:
        return
    sets = assets_of_type(project, "DecoSet")
    choices = assets_of_type(project, "DecoChoice")
    questions = assets_of_type(project, "DecoQuestion")
    for entry in calendars:
        expand_calendar(project, entry, sets, choices, questions)
