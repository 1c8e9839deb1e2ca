"""Expands each .cinematic script into cinematic configurations, their timelines and their texts.
See docs/cinematics.md."""
import re

from project import ContentError

ORDER = 35  # Before the story, which gives each quest its cinematic, and the texts.

EMOTES = ("Idle", "Favor", "Cheerful", "Delighted", "Frustrated", "Laughing", "Listening", "Sad", "Shy",
          "Surprised", "Thinking", "Thankyou", "Favor2", "Cheerful2", "Delighted2")
STAGE_CLIP = 0.1    # A stage change, ahead of the line it prepares.
ACTION_CLIP = 0.1   # A story action; each starts at a time of its own.
LINE_GAP = 0.25     # After each line, so that no two lines touch.
MIN_LINE = 1.2      # Typing, with the half second that the whole line shows before it waits.
SECONDS_PER_CHARACTER = 0.045
MAX_TYPING = 3.5

# Track kinds by the words that make their clips, with the name of the track in the timeline.
TRACKS = {
    "stage": ("ConversationExecutableTrack", "Stage"),
    "line": ("DialogueLineTrack", "Dialogue"),
    "look": ("DialogueConfigurationTrack", "Look"),
    "deco": ("DecoChoiceTrack", "Decoration"),
    "event": ("ExecuteBlackboardEventTrack", "Events"),
    "travel": ("LocationLoaderTrack", "Travel"),
    "collect": ("QuestItemCollectorTrack", "Collect"),
    "items": ("ItemManagerInteractionTrack", "Items"),
    "tasks": ("NextTaskSetupTrack", "Tasks"),
    "chatter": ("ChatterLineTrack", "Chatter"),
    "play": ("ControlTrack", "Sub-timelines"),
    "mark": ("TimeMachineTrack", "Sections"),
    "sound": ("QuillmoorAudioTrack", "Sounds"),
}
SOUND_CLIP = 0.1  # A sound's clip only starts it; the sound rings on past its end.
# What a speaker's emote sounds like from the room, where the villager stands.
FOLEY = {"Laughing": "Foley_Laugh", "Surprised": "Foley_Gasp", "Sad": "Foley_Sigh", "Frustrated": "Foley_Sigh",
         "Delighted": "Foley_Cheer", "Delighted2": "Foley_Cheer", "Cheerful2": "Foley_Cheer",
         "Thinking": "Foley_Hum"}
# Presentation clips act on a part of the cinematic template, one track per part.
PARTS = {"pop": "TransformScaleTrack", "fade": "UIAlphaTrack", "animate": "ContainedAnimationsTrack",
         "pose": "CustomAnimationTrack"}
WORDS = {"cast", "object", "sub", "left", "right", "emote", "letter", "dialogue", "deco", "event", "travel",
         "collect", "activate", "finish", "tasks", "examine", "mark", "play", "wait", "sound", *PARTS}
LINE = re.compile(r"^(?P<who>\w+)(?:\s+(?P<emote>\w+))?\s*:(?P<flow>~?)\s*(?P<text>.+)$")


class ScriptError(Exception):
    pass


def texts_of(text):
    """"English | Español"."""
    parts = [part.strip() for part in text.split("|")]
    if len(parts) != 2 or not all(parts):
        raise ScriptError(f'a line needs its English and Spanish: "English | Español", not "{text}"')
    return parts


def typing_time(english):
    return min(MAX_TYPING, max(MIN_LINE - 0.5, len(english) * SECONDS_PER_CHARACTER))


class Cinematic:
    def __init__(self, name):
        self.name = name
        self.cast, self.objects, self.subs = [], [], []
        self.sides = {}  # character -> side
        self.tracks = {}  # track name -> track
        self.texts = {}
        self.time = 0.0
        self.parallel_end = 0.0  # End of the clips that play beside the conversation.
        self.lines = 0

    def track(self, kind, name, **members):
        if name not in self.tracks:
            self.tracks[name] = {"type": kind, "name": name, "clips": [], **members}
        return self.tracks[name]

    def clip(self, key, length, **fields):
        kind, name = TRACKS[key]
        clip = {"at": round(self.time, 3), "for": round(length, 3), **fields}
        self.track(kind, name)["clips"].append(clip)
        return clip

    def catch_up(self):
        """A line starts only once everything beside it has ended, so no other clip spans it."""
        self.time = max(self.time, self.parallel_end)

    def side_of(self, who):
        if who not in self.sides:
            raise ScriptError(f"{who} speaks before standing on a side")
        return self.sides[who]

    def stage(self, configurations):
        for configuration in configurations:
            if configuration["emoteToPlay"] not in ("Nothing", *EMOTES):
                raise ScriptError(f'unknown emote "{configuration["emoteToPlay"]}"')
        self.clip("stage", STAGE_CLIP, _activeConfigurations=configurations)
        self.time += STAGE_CLIP

    def action(self, key, **fields):
        self.clip(key, ACTION_CLIP, **fields)
        self.time += ACTION_CLIP + 0.05

    def say(self, who, emote, flowing, text):
        if who not in self.cast:
            raise ScriptError(f"{who} is not in the cast")
        english, spanish = texts_of(text)
        self.catch_up()
        mask = 2 | (4 if emote else 0)
        if emote in FOLEY:
            # Ahead of the line, like the stage change, so that it spans no line.
            self.clip("sound", SOUND_CLIP, type="QuillmoorCharacterFoleyAudioClip",
                      metaCharacterFoley=FOLEY[emote], audioCharacterFoleyName=who)
        self.stage([{"side": self.side_of(who), "actionsMask": mask, "emoteToPlay": emote or "Nothing"}])
        self.lines += 1
        key = f"{self.name}_{self.lines}"
        self.texts[key] = [english, spanish]
        length = typing_time(english) + 0.5
        clip = self.clip("line", length, dialogueLine=key)
        if flowing:
            clip["pauseOnEnd"] = False
        self.time += length + LINE_GAP

    def command(self, word, args):
        if word == "cast":
            self.cast += args
        elif word == "object":
            self.objects += args
        elif word == "sub":
            self.subs += args
        elif word in ("left", "right"):
            if not args:
                raise ScriptError(f"{word} needs a character, or - to empty the side")
            who = "" if args[0] == "-" else args[0]
            if who and who not in self.cast:
                raise ScriptError(f"{who} is not in the cast")
            side = word.capitalize()
            for name, taken in list(self.sides.items()):
                if taken == side or name == who:
                    del self.sides[name]
            if who:
                self.sides[who] = side
            emote = args[1] if len(args) > 1 else None
            self.stage([{"side": side, "characterDataName": who, "actionsMask": 1 | (4 if emote else 0),
                         "emoteToPlay": emote or "Nothing"}])
        elif word == "emote":
            if len(args) != 2:
                raise ScriptError("emote needs a character and an emote")
            self.stage([{"side": self.side_of(args[0]), "actionsMask": 4, "emoteToPlay": args[1]}])
        elif word in ("letter", "dialogue"):
            self.action("look", targetConfiguration=word.capitalize())
        elif word == "deco":
            self.catch_up()
            question = self.one(word, args)
            # The villagers step off the stage while the player looks at the room and picks, and
            # come back for the lines after it: the choice and its buttons stood over them.
            standing = sorted(self.sides.items(), key=lambda entry: entry[1])
            if standing:
                self.stage([{"side": side, "characterDataName": "", "actionsMask": 1,
                             "emoteToPlay": "Nothing"} for _, side in standing])
            self.action("deco", _decoQuestion=question)
            if standing:
                self.stage([{"side": side, "characterDataName": who, "actionsMask": 1,
                             "emoteToPlay": "Nothing"} for who, side in standing])
        elif word == "event":
            events = [{"name": name, "context": context} for name, _, context in
                      (arg.partition(":") for arg in args if arg not in ("unrecorded", "repeat"))]
            if not events:
                raise ScriptError("event needs at least one event")
            self.action("event", _eventsToSend=events, record="unrecorded" not in args,
                        allowRepeats="repeat" in args)
        elif word == "travel":
            if not args:
                raise ScriptError("travel needs a location uid")
            self.catch_up()
            self.action("travel", targetLocationDataUid=args[0], transitionMessage=" ".join(args[1:]))
        elif word == "collect":
            count = int(args[0]) if args and args[0].isdigit() else 1
            item = args[-1] if args and not args[-1].isdigit() else ""
            self.catch_up()
            self.action("collect", itemCount=count, subItemId=item,
                        questCollectorObjectGroupMask={"maskComponents": ["ItemTrackingBar"]})
        elif word in ("activate", "finish"):
            self.action("items", targetItemUid=self.one(word, args),
                        itemManagerInteraction="ActivateItems" if word == "activate" else "FinishItems")
        elif word == "tasks":
            self.action("tasks", _nextTasks=args)
        elif word == "examine":
            name = "" if self.one(word, args) == "-" else args[0]
            if name and name not in self.objects:
                raise ScriptError(f"{name} is examined but not listed as an object")
            self.track("QuillmoorMarkerTrack", "Examine", markers=[])["markers"].append(
                {"type": "ExamineObjectMarker", "at": round(self.time, 3), "objectToExamineName": name})
        elif word == "mark":
            self.clip("mark", ACTION_CLIP, action="Marker", markerLabel=self.one(word, args))
        elif word == "play":
            if not args or args[0] not in self.subs:
                raise ScriptError("play names a sub-timeline listed by sub")
            self.parallel("play", float(args[1]) if len(args) > 1 else 2.0, source=args[0])
        elif word == "sound":
            self.parallel("sound", SOUND_CLIP, audioKey=self.one(word, args))
        elif word in PARTS:
            self.present(word, args)
        elif word == "wait":
            self.catch_up()
            self.time += float(self.one(word, args))
        else:
            raise ScriptError(f'unknown word "{word}"')

    def one(self, word, args):
        if len(args) != 1:
            raise ScriptError(f"{word} takes one name")
        return args[0]

    def parallel(self, key, length, **fields):
        self.clip(key, length, **fields)
        self.parallel_end = max(self.parallel_end, self.time + length)

    def present(self, word, args):
        """pop PART [SECONDS [FROM TO]], fade PART ALPHA [SECONDS], animate PART [SECONDS], pose PART CLIP."""
        if not args:
            raise ScriptError(f"{word} needs a part of the stage")
        part, rest = args[0], args[1:]
        track = self.track(PARTS[word], f"{word}:{part}", bind=part)
        if word == "pose":
            clip = {"type": "CustomAnimationClip", "clip": self.one(word, rest),
                    "guid": f"{self.name}-{part}-{len(track['clips'])}"}
            length = 1.0
        elif word == "fade":
            if not rest:
                raise ScriptError("fade needs an alpha")
            length = float(rest[1]) if len(rest) > 1 else 0.4
            ease = round(min(0.4, length / 3), 3)
            clip = {"alpha": float(rest[0]), "easeIn": ease, "easeOut": ease}
        elif word == "pop":
            length = float(rest[0]) if rest else 0.4
            clip = {"startScale": float(rest[1]), "endScale": float(rest[2])} if len(rest) == 3 else {}
        else:
            clip, length = {}, float(rest[0]) if rest else 1.0
        track["clips"].append({"at": round(self.time, 3), "for": round(length, 3), **clip})
        self.parallel_end = max(self.parallel_end, self.time + length)

    def chatter(self, who, hold, text):
        self.catch_up()
        length = typing_time(text) + 1.0
        self.clip("chatter", length, charId=who, chatterText=text, hideOnComplete=not hold)
        self.time += length + LINE_GAP

    def entries(self, source):
        self.catch_up()
        timeline = f"{self.name}_Timeline"
        yield {"asset": timeline, "type": "TimelineAsset", "tracks": list(self.tracks.values()),
               "duration": round(self.time + 0.2, 3)}
        yield {"asset": self.name, "type": "CinematicConfiguration", "labels": ["Cinematics"],
               "timelineAsset": timeline, "charactersReferences": self.cast,
               "genericGameObjects": self.objects, "dynamicPlayableDirectors": self.subs}
        if self.texts:
            yield {"texts": self.name, **self.texts}


def read_script(text):
    cinematics, current = [], None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip() if not raw.lstrip().startswith("#") else ""
        if not line:
            continue
        try:
            if line.startswith("=="):
                current = Cinematic(line[2:].strip())
                cinematics.append(current)
                continue
            if current is None:
                raise ScriptError("a script starts with == and the cinematic's name")
            word, _, rest = line.partition(" ")
            if word == "chatter":
                head, _, said = rest.partition(":")
                who, *flags = head.split()
                current.chatter(who, "hold" in flags, said.strip())
            elif word in WORDS:
                current.command(word, rest.split())
            elif match := LINE.match(line):
                current.say(match["who"], match["emote"], bool(match["flow"]), match["text"])
            else:
                raise ScriptError(f'unknown word "{word}"')
        except (ScriptError, ValueError) as error:
            raise ScriptError(f"line {number}: {error}") from None
    return cinematics


def run(project):
    for path in project.files(".cinematic"):
        source = project.relative(path)
        try:
            cinematics = read_script(path.read_text())
        except ScriptError as error:
            raise ContentError(source, error) from None
        for cinematic in cinematics:
            for entry in cinematic.entries(source):
                project.add(source, entry)
