// How clubs and their grounds are named in each football culture. The
// words for grounds are ordinary or made-up ones, so that no pattern
// lands on a famous real ground.
#include "datagen/teams_leagues.h"

namespace datagen {

namespace {

using sv = std::string_view;
using S = ClubStyle;

// A row ties a style to its three lists. The spans own nothing: they point at the constexpr arrays
// of this file, which last as long as the program, so a span handed out through the functions at
// the end stays valid and leaves nothing to free.
struct StyleNames {
    S style;
    // club_name fills every pattern not yet used for the city, drops the results that don't fit
    // and draws evenly among the rest. A pattern listed twice would therefore come up twice as
    // often.
    std::span<const sv> clubs;
    std::span<const sv> grounds;
    // Written in the form the style's ground patterns need: with an article where the pattern has
    // none, bare where the pattern supplies the rest.
    std::span<const sv> words;
};

// Long patterns only survive short city names. For a city of 5 letters "{} Corinthians" makes 17
// and "AFC {}" 9, and club_name drops whatever exceeds max_team_name_length. Keep some short forms
// in each list, or long city names end up with the few fallback patterns.
constexpr sv english_clubs[] = {
    "{} Athletic", "{} Rovers", "{} Wanderers", "{} Albion", "{} Town", "{} United",
    "{} City", "{} Harriers", "{} Rangers", "{} Borough", "{} Victoria", "{} Corinthians",
    "{} Swifts", "{} Olympic", "{} Thistle", "{} Celtic", "AFC {}"};
// "{} SC" is also one of club_name's fallback patterns. The patterns a city has used are compared
// as exact text, so a city that took it from this list can't get it again as a fallback.
constexpr sv american_clubs[] = {
    "{} United", "{} City", "Real {}", "{} Athletic", "{} Rovers", "Sporting {}",
    "{} Strikers", "{} Comets", "{} Union", "{} SC", "{} Surf", "{} Rapids", "{} Blaze"};
constexpr sv oceanian_clubs[] = {
    "{} Athletic", "{} Rovers", "{} Strikers", "{} Waves", "{} Eagles", "{} Sharks",
    "{} Comets", "{} Thunder", "{} United", "{} City", "{} Olympic", "{} Wanderers",
    "{} Stars", "{} Rangers"};
// Shared by the English, American, Oceanian and anglophone African styles. {W} is the only
// placeholder here, so all the variety comes from the word list paired with it in the styles
// table.
constexpr sv english_grounds[] = {"{W} Park", "{W} Road", "{W} Lane", "{W} Ground",
                                  "{W} Field", "{W} Stadium"};
// The 35 words and the 6 patterns above make 210 different grounds. They are bare names, since the
// pattern adds the kind of ground after them: "Heron" gives "Heron Park".
constexpr sv english_words[] = {
    "Heron", "Willow", "Larch", "Foundry", "Brewery", "Mariner", "Tannery", "Orchard",
    "Weir", "Quarry", "Lantern", "Ropewalk", "Haymarket", "Forge", "Granary", "Millpond",
    "Lockside", "Kiln", "Kingfisher", "Foxglove", "Beacon", "Chapel", "Juniper", "Bramble",
    "Coppice", "Hollybush", "Saltmarsh", "Sawmill", "Wharf", "Tollgate", "Ironworks",
    "Cobbler", "Thornbury", "Ashgrove", "Pinfold"};

// club_name remembers a pattern as written here, not as filled, so "{} {Y}" serves a city once at
// most, whatever {Y} turned into.
constexpr sv italian_clubs[] = {
    "{} Calcio", "Virtus {}", "Audace {}", "Fulgor {}", "Libertas {}", "Aurora {}",
    "Olimpia {}", "Pro {}", "Atletico {}", "Sporting {}", "{} {Y}", "Vigor {}",
    "Robur {}", "Juvenes {}"};
constexpr sv italian_grounds[] = {"Stadio {S}", "Campo {S}", "Arena {S}", "Stadio {W}", "Stadio {C}"};
// Each word brings its own preposition and article, because "Stadio {W}" puts nothing between:
// "dei Pini" gives "Stadio dei Pini".
constexpr sv italian_words[] = {"dei Pini", "dei Tigli", "del Fiume", "dei Gelsi",
                                "degli Ulivi", "del Castello", "del Mulino", "dei Colli"};

constexpr sv spanish_clubs[] = {
    "Atlético {}", "Racing {}", "Unión {}", "Club {}", "Olímpico {}", "Balompié {}",
    "Deportivo {}", "Sporting {}", "Real {}", "Gimnástica {}", "Arenas {}",
    "Recreativo {}", "Juventud {}", "Imperial {}"};
constexpr sv latin_clubs[] = {
    "Atlético {}", "Deportivo {}", "Club {}", "Unión {}", "Sporting {}", "Real {}",
    "Juventud {}", "Racing {}", "Defensores {}", "Sportivo {}", "Independiente {}",
    "Cultural {}", "Social {}", "Estudiantil {}"};
// Used for both the Spanish and the Latin American style, which differ only in their club
// patterns; a change here or in the words below shows in both.
constexpr sv spanish_grounds[] = {"Estadio {S}", "Campo {S}", "Estadio {W}", "Campo {W}", "Estadio {C}"};
// The article is part of the word and agrees with it, so "Campo {W}" with "Los Olivos" reads
// "Campo Los Olivos".
constexpr sv spanish_words[] = {"El Pinar", "Los Olivos", "Los Álamos", "El Llano",
                                "La Loma", "El Molino", "Las Acacias", "El Sauce",
                                "La Vega", "El Mirador", "Los Robles", "La Ribera"};

constexpr sv portuguese_clubs[] = {
    "Sporting {}", "Académico {}", "Vitória {}", "União {}", "Desportivo {}",
    "Atlético {}", "Clube {}", "Estrela {}", "Académica {}", "Operário {}",
    "Juventude {}", "Lusitano {}", "Progresso {}"};
// Some of these words belong to real clubs as well. The guard is in club_name, which asks
// is_real_club_name about the whole name with the city filled in, so a pattern can stay even if it
// makes a real club's name for one city.
constexpr sv brazilian_clubs[] = {
    "Atlético {}", "União {}", "Esporte {}", "Operário {}", "Comercial {}",
    "Ferroviário {}", "Independente {}", "Real {}", "Clube {}", "Estrela {}", "América {}",
    "Grêmio {}", "Sport {}", "Paulista {}", "Botafogo {}"};
constexpr sv portuguese_grounds[] = {"Estádio {S}", "Campo {S}", "Arena {S}", "Estádio {W}", "Estádio {C}"};
// The contracted preposition is included, as in "Estádio do Vale". The Brazilian style takes the
// same words.
constexpr sv portuguese_words[] = {"do Vale", "da Serra", "do Rio", "dos Pinhais",
                                   "da Lagoa", "do Moinho", "das Palmeiras", "do Bosque"};

constexpr sv french_clubs[] = {
    "Olympique {}", "Stade {}", "Racing {}", "Union {}", "Entente {}", "Étoile {}",
    "Avenir {}", "Jeunesse {}", "Sporting {}", "Espérance {}", "Athlétic {}"};
constexpr sv franco_african_clubs[] = {
    "AS {}", "Union {}", "Étoile {}", "Jeunesse {}", "Renaissance {}", "Espoir {}",
    "Avenir {}", "Racing {}", "Olympique {}", "Stade {}", "Réveil {}", "Éclair {}",
    "Aigle {}"};
// "Stade Municipal" has no placeholder, so it can give only one name, while the others vary with
// what is filled in. The words must read well after both Parc and Stade.
constexpr sv french_grounds[] = {"Stade {S}", "Parc {W}", "Stade {W}", "Stade Municipal", "Stade {C}"};
constexpr sv french_words[] = {"des Pins", "du Lac", "des Sports", "des Saules",
                               "du Moulin", "des Acacias", "du Fort", "des Tilleuls"};

constexpr sv german_clubs[] = {
    "SV {}", "VfB {}", "VfL {}", "TSV {}", "SC {}", "Borussia {}", "Fortuna {}",
    "Eintracht {}", "Alemannia {}", "Arminia {}", "Viktoria {}", "Germania {}",
    "Kickers {}", "Concordia {}", "Teutonia {}", "Rot-Weiss {}", "Blau-Weiss {}",
    "SpVgg {}", "{} {Y}"};
constexpr sv austrian_clubs[] = {
    "SV {}", "SK {}", "Admira {}", "Wacker {}", "Austria {}", "Union {}", "ASK {}",
    "Vorwärts {}", "Sturm {}", "Blau-Weiss {}", "SC {}", "{} {Y}"};
// One style serves a country of several languages, hence the German, French and English forms side
// by side. "Young Fellows {}" puts 14 characters before the city, the longest addition in this
// list, so it is the first to drop out as city names grow.
constexpr sv swiss_clubs[] = {
    "SC {}", "BSC {}", "Étoile {}", "AC {}", "Concordia {}", "Sportfreunde {}",
    "Young Fellows {}", "SV {}", "Olympic {}", "{} {Y}"};
// "{W}stadion" joins the word to the noun without a space, as German compounds do.
constexpr sv german_grounds[] = {"{W}stadion", "Sportpark {S}", "Stadion {S}", "Arena {S}",
                                 "Arena {C}"};
// These are the forms used in compounds, so that "Linden" gives "Lindenstadion" and "Mühlen" gives
// "Mühlenstadion". A word with an article or a space would break the join.
constexpr sv german_words[] = {"Linden", "Eichen", "Birken", "Ulmen", "Heide", "Auen",
                               "Tannen", "Wiesen", "Buchen", "Mühlen", "Hafen", "Rosen"};

constexpr sv dutch_clubs[] = {
    "SV {}", "VV {}", "{} Boys", "Quick {}", "Achilles {}", "Hercules {}", "Velocitas {}",
    "Unitas {}", "Olympia {}", "Victoria {}", "Concordia {}", "Be Quick {}", "Fortuna {}",
    "Sparta {}", "Excelsior {}"};
constexpr sv belgian_clubs[] = {
    "KV {}", "Sporting {}", "Racing {}", "Royal {}", "Union {}", "Olympic {}",
    "Daring {}", "Patro {}", "Cercle {}", "KSV {}", "Eendracht {}", "Standaard {}"};
constexpr sv dutch_grounds[] = {"Sportpark {S}", "Stadion {S}", "Park {S}", "De {W}", "Stadion {C}"};
// No articles here: the pattern "De {W}" supplies it, and "Kievit" becomes "De Kievit".
constexpr sv dutch_words[] = {"Wielewaal", "Kievit", "Reiger", "Molenwiek", "Zwaluw",
                              "Lindeboom", "Boshoek", "Waterkant", "Dijkweg", "Meerval"};

// Short additions suit long city names. A city of 13 letters, the most make_club_file accepts,
// makes 16 with "{} IF", no longer than with the fallback "FC {}"; "{} GIF" already makes 17.
constexpr sv swedish_clubs[] = {"{} IF", "{} BK", "{} FF", "{} SK", "IK {}", "BK {}",
                                "IF {}", "{} AIS", "{} GIF"};
constexpr sv norwegian_clubs[] = {"{} IL", "{} FK", "{} BK", "{} SK", "IF {}",
                                  "{} Fotball", "{} TIL", "{} IK"};
// "B {Y}" is the only club pattern in these lists without {}, so the city neither shows in the
// name nor adds to its length. Clubs of different cities can draw it, and only the set of names
// taken in club_name keeps them apart.
constexpr sv danish_clubs[] = {"{} BK", "{} IF", "{} FC", "{} Boldklub", "AC {}", "FC {}",
                               "{} IK", "B {Y}"};
// Shared by the Swedish, Norwegian and Danish styles. One pattern joins the word to its ending and
// another sets it apart, so a word has to work both ways: "Strandvallen" and "Strand Park".
constexpr sv nordic_grounds[] = {"{C} Stadion", "{W}vallen", "{W} Park", "{S} Park"};
constexpr sv nordic_words[] = {"Björk", "Ek", "Sjö", "Strand", "Tall", "Lind", "Gran",
                               "Hav", "Fjord", "Mosse", "Älv", "Ås"};

// Letters that Latin-1 lacks are written plain here and in the other eastern lists, as in "Orzel",
// while those it has keep their accents, as in "Górnik".
constexpr sv polish_clubs[] = {
    "Stal {}", "Unia {}", "Orzel {}", "Start {}", "Gwardia {}", "Czarni {}", "Hutnik {}",
    "Olimpia {}", "Sparta {}", "Victoria {}", "Znicz {}", "Polonia {}", "Górnik {}",
    "Sokól {}", "Budowlani {}"};
constexpr sv czech_clubs[] = {
    "Slavoj {}", "Sokol {}", "Spartak {}", "Dynamo {}", "Viktoria {}", "Slovan {}",
    "Tatran {}", "Lokomotiva {}", "Jiskra {}", "Meteor {}", "Union {}", "Baník {}",
    "Sigma {}", "SK {}", "FK {}"};
constexpr sv balkan_clubs[] = {
    "NK {}", "FK {}", "Radnik {}", "Sloga {}", "Jedinstvo {}", "Omladinac {}",
    "Mladost {}", "Polet {}", "Jadran {}", "Sloboda {}", "Rudar {}", "Metalac {}",
    "Granicar {}", "Napredak {}", "Proleter {}", "Borac {}"};
constexpr sv romanian_clubs[] = {
    "Unirea {}", "Progresul {}", "Metalul {}", "Olimpia {}", "Viitorul {}", "Gloria {}",
    "Sportul {}", "Victoria {}", "Flacara {}", "Vointa {}", "Petrolul {}", "Chimia {}",
    "Minerul {}", "CS {}", "ACS {}"};
// Every pattern puts the city first, as Hungarian club names do.
constexpr sv hungarian_clubs[] = {
    "{} SE", "{} FC", "{} AC", "{} Vasutas", "{} Torna", "{} Sport", "{} Kinizsi",
    "{} Haladás", "{} Dózsa", "{} Bányász", "{} MTE", "{} TE"};
constexpr sv ukrainian_clubs[] = {
    "Spartak {}", "Dynamo {}", "Torpedo {}", "Lokomotyv {}", "Metalist {}", "Avangard {}",
    "Start {}", "Zirka {}", "Kolos {}", "Nyva {}", "Sokil {}", "Girnyk {}", "Metalurh {}"};
// Six styles share these grounds and the words below: Polish, Czech, Balkan, Romanian, Hungarian
// and Ukrainian.
constexpr sv eastern_grounds[] = {"Stadion {S}", "Stadion {C}", "Arena {C}", "Stadion {W}"};
// Mostly adjectives that follow the noun, as in "Stadion Miejski". They come from more than one
// language and nothing ties a word to its own, so a word added here can turn up in any of the six
// styles.
constexpr sv eastern_words[] = {"Miejski", "Centralny", "Olimpijski", "Sportowy",
                                "Gradski", "Park", "Lesny", "Nadrzeczny"};

constexpr sv greek_clubs[] = {
    "AO {}", "PAS {}", "AE {}", "Niki {}", "Atromitos {}", "Asteras {}", "Ethnikos {}",
    "Doxa {}", "Olympiakos {}", "Apollon {}", "Iraklis {}", "Aris {}", "Pannonios {}"};
constexpr sv greek_grounds[] = {"Stadio {S}", "Gipedo {C}", "Stadio {W}", "Stadio {C}"};
constexpr sv greek_words[] = {"Neapolis", "Kastrou", "Agoras", "Limani", "Elaion",
                              "Platanou"};

constexpr sv turkish_clubs[] = {
    "{} Gençlik", "{} Yildiz", "{} Sportif", "{} Kartallar", "{} Atletik", "{} Gücü",
    "{} Belediye", "{} Idman", "{} Demirspor", "{} Birlik", "{} Ekspres"};
constexpr sv turkish_grounds[] = {"{S} Stadi", "{C} Stadi", "{C} Arena", "{W} Stadi"};
// Latin-1 has Ç but neither the dotless i nor the S with a cedilla, which is why "Çinar" keeps its
// first letter and "Sehir" is written with a plain S.
constexpr sv turkish_words[] = {"Sehir", "Kent", "Liman", "Çinar", "Zeytin", "Sahil"};

constexpr sv arabic_clubs[] = {
    "{} Club", "{} SC", "{} Stars", "{} Youth", "{} Falcons", "{} FC", "Nahdat {}",
    "Ittihad {}", "Shabab {}", "Nojoom {}", "Wahda {}", "Nasr {}", "Hilal {}"};
constexpr sv maghrebi_clubs[] = {
    "Étoile {}", "Chabab {}", "Ittihad {}", "Najm {}", "Union {}", "Olympique {}",
    "Kawkab {}", "Raja {}", "Hilal {}", "Nahda {}", "CS {}", "US {}", "ES {}", "JS {}",
    "MC {}", "AS {}", "CA {}", "Stade {}", "Avenir {}"};
constexpr sv arabic_grounds[] = {"{C} Stadium", "{S} Stadium", "{C} Arena", "{W} Stadium"};
constexpr sv arabic_words[] = {"Oasis", "Palm", "Corniche", "Crescent", "Falcon",
                               "Pearl", "Dune", "Citadel"};
constexpr sv maghrebi_grounds[] = {"Stade {S}", "Stade {C}", "Stade {W}", "Complexe {C}"};
// French words with their articles, to follow "Stade {W}": "Stade des Dunes". The Arabic style has
// bare English words instead, because its pattern ends in Stadium.
constexpr sv maghrebi_words[] = {"des Oliviers", "du Palmier", "des Dunes", "de l'Oasis",
                                 "de la Casbah", "des Jardins"};

constexpr sv anglo_african_clubs[] = {
    "{} Stars", "{} Rovers", "{} Warriors", "{} Lions", "{} Comets", "{} Tornadoes",
    "{} Royals", "{} United", "{} City", "{} Eagles", "{} Heroes", "{} Rangers",
    "{} Pirates", "{} Celtic", "{} Wanderers", "{} Dynamos", "{} Sharks"};
// Paired with the English grounds, so these stay bare words too: "Baobab Park", "Marula Road".
constexpr sv anglo_african_words[] = {"Baobab", "Acacia", "Savannah", "Kingfisher",
                                      "Mahogany", "Sunbird", "Riverside", "Hilltop",
                                      "Marula", "Jacaranda"};

constexpr sv japanese_clubs[] = {
    "{} Stella", "{} Falco", "{} Marea", "{} Brilla", "{} Vento", "{} Sakura", "{} Kaze",
    "{} Tigre", "{} Leone", "{} Aquila", "{} Fuoco", "{} Onda"};
constexpr sv korean_clubs[] = {
    "{} Tigers", "{} Phoenix", "{} Mariners", "{} Eagles", "{} Stars", "{} Wave",
    "{} Dolphins", "{} Hawks", "{} Magpies", "{} Cranes"};
constexpr sv chinese_clubs[] = {
    "{} Dragons", "{} Phoenix", "{} Red Star", "{} Jade", "{} Pearl", "{} Rivers",
    "{} Harbour", "{} Tigers", "{} Cranes", "{} Pandas", "{} Dawn", "{} Unicorns"};
// Shared by the Japanese, Korean and Chinese styles. Only the last pattern takes a word, as in
// "Lotus Stadium".
constexpr sv east_asian_grounds[] = {"{C} Stadium", "{C} Arena", "{C} Park", "{W} Stadium"};
constexpr sv east_asian_words[] = {"Sakura", "Momiji", "Harbour", "Riverside", "Lotus",
                                   "Bamboo", "Pine Hill", "Seaside"};

constexpr sv iranian_clubs[] = {
    "Pars {}", "Sanat {}", "Shahin {}", "Setareh {}", "Bargh {}", "Oghab {}", "Payam {}",
    "Homa {}", "Kowsar {}", "Arman {}", "{} FC"};
// No pattern here has {W}, so filling one needs no word.
constexpr sv iranian_grounds[] = {"{C} Stadium", "{S} Stadium", "{C} Arena"};

// The columns follow the members of StyleNames. Clubs, grounds and words have the same type, so
// two of them swapped would still compile and only show in the generated names. Keep English
// first: names_of falls back on the first row.
constexpr StyleNames styles[] = {
    {S::english, english_clubs, english_grounds, english_words},
    {S::american, american_clubs, english_grounds, english_words},
    {S::oceanian, oceanian_clubs, english_grounds, english_words},
    {S::italian, italian_clubs, italian_grounds, italian_words},
    {S::spanish, spanish_clubs, spanish_grounds, spanish_words},
    {S::latin, latin_clubs, spanish_grounds, spanish_words},
    {S::portuguese, portuguese_clubs, portuguese_grounds, portuguese_words},
    {S::brazilian, brazilian_clubs, portuguese_grounds, portuguese_words},
    {S::french, french_clubs, french_grounds, french_words},
    {S::franco_african, franco_african_clubs, french_grounds, french_words},
    {S::german, german_clubs, german_grounds, german_words},
    {S::austrian, austrian_clubs, german_grounds, german_words},
    {S::swiss, swiss_clubs, german_grounds, german_words},
    {S::dutch, dutch_clubs, dutch_grounds, dutch_words},
    {S::belgian, belgian_clubs, dutch_grounds, dutch_words},
    {S::swedish, swedish_clubs, nordic_grounds, nordic_words},
    {S::norwegian, norwegian_clubs, nordic_grounds, nordic_words},
    {S::danish, danish_clubs, nordic_grounds, nordic_words},
    {S::polish, polish_clubs, eastern_grounds, eastern_words},
    {S::czech, czech_clubs, eastern_grounds, eastern_words},
    {S::balkan, balkan_clubs, eastern_grounds, eastern_words},
    {S::romanian, romanian_clubs, eastern_grounds, eastern_words},
    {S::hungarian, hungarian_clubs, eastern_grounds, eastern_words},
    {S::greek, greek_clubs, greek_grounds, greek_words},
    {S::turkish, turkish_clubs, turkish_grounds, turkish_words},
    {S::ukrainian, ukrainian_clubs, eastern_grounds, eastern_words},
    {S::arabic, arabic_clubs, arabic_grounds, arabic_words},
    {S::maghrebi, maghrebi_clubs, maghrebi_grounds, maghrebi_words},
    {S::anglo_african, anglo_african_clubs, english_grounds, anglo_african_words},
    {S::japanese, japanese_clubs, east_asian_grounds, east_asian_words},
    {S::korean, korean_clubs, east_asian_grounds, east_asian_words},
    {S::chinese, chinese_clubs, east_asian_grounds, east_asian_words},
    {S::iranian, iranian_clubs, iranian_grounds, arabic_words},
};

// A linear search is enough for a table this small, and the rows needn't follow the order of the
// enum.
const StyleNames& names_of(S style)
{
    for (const StyleNames& s : styles)
        if (s.style == style)
            return s;
    // A style without a row gets the English names and no error, so a new ClubStyle needs its row
    // above to have names of its own.
    return styles[0];
}

}  // namespace

// The order of the patterns counts as data: club_name draws an index from a generator seeded by
// the league's code, so adding, removing or moving a pattern can change the clubs generated for
// every league of that style.
std::span<const sv> club_name_patterns(S style) { return names_of(style).clubs; }
std::span<const sv> stadium_patterns(S style) { return names_of(style).grounds; }
std::span<const sv> stadium_words(S style) { return names_of(style).words; }

}  // namespace datagen
