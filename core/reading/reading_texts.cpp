/*
 * Holds the fixed texts of the reading: a title and four paragraphs for each planet slot, plus the
 * introduction used when no planet is retrograde. LoadReadingTexts copies each slot's texts into
 * the five text arrays of the reading state. WritePlanetBlock reads those arrays, so a state has
 * to be loaded here before it is composed from. ReadingPlanetName gives the planet name for a
 * slot, which ComposeReading passes to the retrograde test.
 */
#include "core/reading/reading_texts.h"

#include <array>
#include <cstddef>

#include "core/ground/planet_names.h"

namespace rizu {
namespace {

// One planet's fixed texts. Each paragraph is a single line; the few
// trailing blanks and the doubled blank in Saturn's first paragraph are part
// of the text and are shown as they are.
struct PlanetTexts {
  // Shown underlined in bold dark red at the head of the planet's block, followed by two line
  // breaks.
  std::string_view title;
  // Shown plain after the "Features In Present Life : " heading.
  std::string_view presentLife;
  // Shown plain after the "Past Life Experiences : " heading.
  std::string_view pastLife;
  // Shown plain after the "Effects On Present Life : " heading.
  std::string_view effects;
  // Shown plain after the "Suggestion : " heading. It is the last paragraph of the block and gets
  // three line breaks.
  std::string_view suggestion;
};

// Entries are in slot order, from Mercury at slot 0 to Pluto. The entry at slot k is written
// whenever the flag for slot k is retrograde, so it must describe the planet ReadingPlanetName(k)
// names. Adjacent literals join into one line each; the only line breaks in the reading come from
// ParagraphBuffer.
constexpr std::array<PlanetTexts, kReadingPlanetCount> kPlanetTexts{{
    {"Mercury Past Life",
     "If you have a Mercury retrograde at birth, your mind tends to turn inwards before "
     "it turns outwards. You think deeply, going over a conversation long after it ended, "
     "and you notice the small details others miss. You ask ‘why’ and ‘how’ more than "
     "most people do, and you learn best when you can take your own time. Your words may "
     "come slowly, yet when they come they are considered and sincere. Those who know you "
     "best value your careful judgement.",
     "You might have had experiences of being scorned or silenced when you tried to share "
     "what you knew. Perhaps your ideas were laughed at, your letters went unanswered, or "
     "honest words brought you punishment instead of thanks. In time you learned that "
     "silence felt safer than speaking.",
     "You are afraid of speaking out or protesting, even when you can clearly sense that "
     "something is wrong. You may rehearse what you want to say and then let the moment "
     "pass. This hesitation can make others think you agree with them when you do not, "
     "and it can leave you feeling unheard and frustrated inside.",
     "Work on your communication skills. Do not lose heart when your first attempts feel "
     "clumsy. Start with small honest statements among people you trust, and let your "
     "voice grow stronger from there. Writing your thoughts down can help you find the "
     "right words when it counts."},
    {"Venus Past Life",
     "A secured life – from all the perspectives of money, home and love – is what you "
     "long for most. You love comforts, beauty and lasting bonds, and you put great care "
     "into creating them all. You may hold back your affection until you feel sure of the "
     "other person, because trust does not come easily to you.",
     "You must have spent a lot of time chasing pleasure, wealth or praise in a former "
     "life. Relationships may have been built on what others could give you rather than "
     "on genuine feelings, and you may have been hurt by the same bargain in return.",
     "Your venture for new experiences in the past made you cautious now. You often doubt "
     "whether you deserve to be loved, and you may measure your worth by what you own or "
     "how you look. Letting go of old attachments can feel harder for you than for others.",
     "Seeking security and putting in efforts for material comfort is natural, but it "
     "cannot be the whole of your life. Learn to value yourself, apart from your "
     "possessions and your appearance. Give love freely without keeping score, and allow "
     "others to care for you in their own way. When you feel settled in your own heart, "
     "the security you seek in the outside world will follow much more easily."},
    {"Mars Past Life",
     "Mars retrogrades are unique in their way of handling energy and anger. Instead of "
     "reacting at once, you hold your feelings inside and act only after long thought. "
     "You have great stamina for work that matters to you, but you may find it very "
     "difficult to begin. Once you start, you seldom give up.",
     "You may have day dreamed with the assumption that courage alone would win every "
     "battle. In a past life you might have been a fighter or a leader who acted rashly, "
     "hurting others and yourself through force that was used without any wisdom or "
     "restraint.",
     "Perfect timing is the strongest weapon with which you can face life, yet you often "
     "doubt your own sense of it. You may hold back when action is needed and push ahead "
     "when patience would serve you. Anger that you once spent freely is now turned "
     "inward, where it can show up as tiredness, tension or sudden outbursts.",
     "With the the way of thinking you have, plan your actions carefully and then trust "
     "yourself to carry them out. Channel your energy into steady effort, not into idle "
     "quarrels."},
    {"Jupiter Past Life",
     "Wisdom is the key word that is associated with you. You look for meaning in "
     "everything you do and hold firm beliefs about what is right. You learn a great deal "
     "from your own experience, rather than from books. ",
     "You had image-breaking views on religion, ethical aspects of life and the customs "
     "of your own society. You may have been admired by a few and rejected by many for "
     "them.",
     "You feel uneasy to deal with things that are accepted without question by the "
     "people around you. Rules that have no clear reason behind them make you restless, "
     "and you may find yourself quietly disagreeing with teachers, elders or any "
     "authority that claims to know best. You may also be generous to a fault, promising "
     "more than you can really give. Somewhere deep in you lies a sense that your faith "
     "or your philosophy was once misused, which makes you wary of joining any group "
     "wholeheartedly.",
     "Living a life by thoughts may be unique. Yet ideas grow stronger when they are "
     "shared and tested in everyday life. Respect the beliefs of others even when you "
     "cannot agree with them, and let your own wisdom show through kindness rather than "
     "argument. Keep all your promises modest and your generosity wise, so that it lasts."},
    {"Saturn Past Life",
     "You seek a definite and meaningful purpose of your life.  You take your "
     "responsibilities seriously and you often feel older than your years. Success seems "
     "to come to you slowly and only by hard work, but whatever you build is solid and it "
     "tends to last for a long time.",
     "You had very bad relationships with your higher authorities, be they parents, "
     "tutors or rulers. You may have been treated harshly, or you may have misused power "
     "yourself when it was placed in your hands.",
     "You are impatient. You think of doing something and want to see the results at "
     "once, and delays make you feel that you have failed. Deep inside you may fear "
     "authority while also wanting its approval, so you either obey far too readily or "
     "rebel too strongly. You can be very hard on yourself, setting standards that no one "
     "could meet. It makes you anxious about making mistakes, and the fear of failure can "
     "stop you from even trying the very things you want most.",
     "Patience is the art you need to master. Accept that good things take time, and "
     "reward yourself for every small step forward. Treat yourself with the same fairness "
     "you would show to anybody, and let discipline become your friend. "},
    {"Uranus Past Life",
     "You are rebellious and revolutionary. There is a strong need in you to be free and "
     "to do things your own way. Routine bores you quickly, while fresh ideas excite you.",
     "In the past lives also you have been someone who stood apart from the crowd. You "
     "may have fought for change, broken with your family or your community, or lived as "
     "a lonely outsider, and you might have paid dearly, more than once, for refusing to "
     "fit in.",
     "You are still the rebel as you had been before, but now your restlessness may lack "
     "a clear cause. You might change jobs, homes or friends suddenly, and others can "
     "find you hard to predict. Commitments and routines can feel like cages to you. "
     "Because you expect to be misunderstood, you sometimes push people away before they "
     "have had a chance to know you.",
     "Your life is that of a hero, as long as your rebellion serves a purpose greater "
     "than yourself. Choose the causes that truly matter to you and stay with them. Learn "
     "to work with others instead of always standing against them, since lasting change "
     "needs many patient partners. Freedom and commitment are not enemies. When you find "
     "a community that honours your originality, you will finally feel at home. "},
    {"Neptune Past Life",
     "You have a habit of feeling guilty inside. You are sensitive, imaginative and "
     "deeply compassionate, and you sense what others feel. You may feel responsible for "
     "the pain of the people around you, even when it has nothing to do with you. Dreams, "
     "music and art speak to you strongly, and you may have a natural gift for healing or "
     "for understanding the unseen side of life. ",
     "Creativity has been in your bag since the very earliest of your lives. You may have "
     "been an artist, a mystic or a healer who gave everything to others. In giving so "
     "much, you may have lost yourself, escaping into fantasy or sacrificing your own "
     "needs.",
     "You have taken obstacles for granted. You have come to believe that suffering is "
     "simply your lot, and you may accept unfair treatment without complaint. At times "
     "you drift away from reality, avoiding the very problems you need to face.",
     "Since you are not going to develop with guilt as your guide, learn to let it go. "
     "You are not responsible for every sorrow in the world. Set clear boundaries and say "
     "no when you must. Use your imagination to create rather than to escape, and ground "
     "your dreams in practical action. Caring for yourself is not selfish; it is what "
     "allows you to care for others."},
    {"Pluto Past Life",
     "Just because of the subtlety of feelings and the intensity with which you "
     "experience them, you are often misunderstood. You feel everything deeply, and you "
     "sense hidden motives and unspoken tensions in any room you enter. You are drawn to "
     "the mysteries of life, to questions of birth, death and rebirth, and you are not "
     "afraid to look at what others would rather ignore. You have a strong will and a "
     "great capacity for renewal. When life knocks you down, you rise again, often "
     "changed and stronger than before. Power and control are important themes in your "
     "life, and you guard your inner world very carefully.",
     "In several of your past lives you have been involved in struggles for power, either "
     "as the one who held it or as the one who suffered under it. You may have known "
     "betrayal, loss or sudden upheaval, and you might have used secrecy or manipulation "
     "to survive. Some of those ended in pain. These experiences have left you with a "
     "deep memory of how fragile safety can be and of how easily trust is broken.",
     "Being analytical and intensely sensitive you have lost the ease of trusting others. "
     "You test people before you let them near, and you may hold old hurts for years. "
     "Letting go of control can feel like a threat to your very survival.",
     "Suggestions are unnecessary for you if you are already walking the path of "
     "transformation. Still, remember that your strength lies in renewal, not in control. "
     "Allow yourself to forgive, both others and yourself, so that the past no longer "
     "rules your present. Share your feelings with those who have earned your trust, and "
     "let them see your tender side. Use your insight to heal rather than to guard or "
     "defend. Each time you release an old fear, you make room for a freer and more "
     "joyful life."},
}};

}  // namespace

// Shown plain, followed by two line breaks, only in the reading for a chart with no retrograde
// slot, before the two closing sentences.
const std::string_view IntroText =
    "Veyra Rizu Zidi Zorivuvav gives you an idea about the problems you may have faced "
    "in your past life and the lessons you may have failed to learn. This reading is "
    "based on the retrograde planets that occur in your natal chart. Each retrograde "
    "planet represents different lessons to be learnt.";
std::string_view ReadingPlanetName(ReadingSlot slot) {
  // Ties the name list's length to the slot count at compile time, so the same slot indexes the
  // names, kPlanetTexts and the state's arrays.
  static_assert(kPlanetNames.size() == kReadingPlanetCount);
  return kPlanetNames.at(slot);
}

// Runs one loop per state field. Each copies slot k of the table into slot k of the matching
// field, keeping the slot order that ComposeReadingFromFlags and the retrograde flags rely on.
void LoadReadingTexts(RizuZidiZorivuvav& state) {
  for (std::size_t k = 0; k < kReadingPlanetCount; ++k) state.ReadingTitles[k] = kPlanetTexts[k].title;
  for (std::size_t k = 0; k < kReadingPlanetCount; ++k) state.PresentLifeTexts[k] = kPlanetTexts[k].presentLife;
  for (std::size_t k = 0; k < kReadingPlanetCount; ++k) state.PastLifeTexts[k] = kPlanetTexts[k].pastLife;
  for (std::size_t k = 0; k < kReadingPlanetCount; ++k) state.EffectsTexts[k] = kPlanetTexts[k].effects;
  for (std::size_t k = 0; k < kReadingPlanetCount; ++k) state.SuggestionTexts[k] = kPlanetTexts[k].suggestion;
}

}  // namespace rizu
