// European club leagues. Cities are real; the clubs are made up from them.
#include "datagen/teams_leagues.h"

namespace datagen {

namespace {

using sv = std::string_view;
using S = ClubStyle;

// City names are string_views into string literals, so they own no memory and stay valid for the
// whole run. An array reaches callers through its row in leagues, whose span takes its length from
// the array, so adding a city needs no count changed; insert it by size, not at the end. Spellings
// stay within Latin-1, and Wolverhampton and Middlesbrough fill the 13-letter limit. These 50
// cities are fewer than the 20 + 20 + 18 = 58 clubs of the row, so the clubs cannot each have a
// city of their own.
constexpr sv eng[] = {
    "London", "Birmingham", "Manchester", "Liverpool", "Leeds", "Sheffield", "Bristol",
    "Newcastle", "Nottingham", "Leicester", "Coventry", "Bradford", "Southampton",
    "Portsmouth", "Plymouth", "Norwich", "Ipswich", "Derby", "Stoke", "Wolverhampton",
    "Sunderland", "Hull", "York", "Oxford", "Cambridge", "Reading", "Brighton", "Exeter",
    "Blackburn", "Preston", "Bolton", "Burnley", "Blackpool", "Middlesbrough", "Carlisle",
    "Lincoln", "Peterborough", "Northampton", "Swindon", "Luton", "Watford", "Gloucester",
    "Bath", "Chester", "Durham", "Worcester", "Colchester", "Chelmsford", "Canterbury",
    "Doncaster"};
// Partners are nation codes, not keys of a league: WAL and NIR have no row in either league table,
// so looking up a partner's league can find nothing. A nation's own code is left out of its list.
constexpr sv eng_partners[] = {"IRL", "SCO", "WAL", "NIR", "FRA", "NED", "BRA", "NGA", "JAM"};

// 56 cities for 20 + 18 + 16 = 54 clubs, so two can go before clubs must share a city. Blanks
// count towards the length: Reggio Emilia is 13.
constexpr sv ita[] = {
    "Roma", "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna", "Firenze", "Bari",
    "Catania", "Venezia", "Verona", "Messina", "Padova", "Trieste", "Brescia", "Parma",
    "Taranto", "Prato", "Modena", "Reggio Emilia", "Perugia", "Livorno", "Ravenna",
    "Cagliari", "Foggia", "Rimini", "Salerno", "Ferrara", "Sassari", "Latina", "Monza",
    "Siracusa", "Pescara", "Bergamo", "Vicenza", "Trento", "Forlì", "Novara", "Piacenza",
    "Ancona", "Udine", "Arezzo", "Lecce", "Cesena", "Pesaro", "La Spezia", "Pisa", "Lucca",
    "Como", "Cremona", "Varese", "Asti", "Treviso", "Potenza", "Catanzaro"};
// The relation is one-way: ARG stands here, but ITA is not among the partners of ARG.
constexpr sv ita_partners[] = {"ARG", "BRA", "URU", "FRA", "CRO", "SRB", "ROU", "ALB", "SEN"};

// A city name does not identify a nation: Córdoba is also listed for ARG, Cartagena for COL and
// León for MEX. Any key made from a city needs the nation code as well.
constexpr sv esp[] = {
    "Madrid", "Barcelona", "Valencia", "Sevilla", "Zaragoza", "Málaga", "Murcia", "Palma",
    "Bilbao", "Alicante", "Córdoba", "Valladolid", "Vigo", "Gijón", "Vitoria", "A Coruña",
    "Granada", "Elche", "Oviedo", "Badalona", "Cartagena", "Terrassa", "Jerez", "Sabadell",
    "Santander", "Almería", "Burgos", "Albacete", "Castellón", "Getafe", "Logroño",
    "Salamanca", "Huelva", "Badajoz", "Lleida", "Tarragona", "León", "Cádiz", "Jaén",
    "Ourense", "Girona", "Lugo", "Cáceres", "Pamplona"};
constexpr sv esp_partners[] = {"ARG", "URU", "COL", "MEX", "POR", "FRA", "BRA", "MAR", "CHI"};

// Names keep their local spelling and umlauts, which Latin-1 can hold. 38 cities serve 18 + 18 =
// 36 clubs.
constexpr sv ger[] = {
    "Berlin", "Hamburg", "München", "Köln", "Frankfurt", "Stuttgart", "Düsseldorf",
    "Leipzig", "Dortmund", "Essen", "Bremen", "Dresden", "Hannover", "Nürnberg", "Duisburg",
    "Bochum", "Wuppertal", "Bielefeld", "Bonn", "Münster", "Mannheim", "Karlsruhe",
    "Augsburg", "Wiesbaden", "Mainz", "Kiel", "Aachen", "Freiburg", "Rostock", "Kassel",
    "Halle", "Magdeburg", "Braunschweig", "Chemnitz", "Oldenburg", "Lübeck", "Erfurt",
    "Saarbrücken"};
constexpr sv ger_partners[] = {"AUT", "SUI", "POL", "TUR", "CRO", "DEN", "NED", "CZE", "JPN"};

// Clermont stands for Clermont-Ferrand, which at 16 characters would break the length limit. 37
// cities serve 18 + 16 = 34 clubs.
constexpr sv fra[] = {
    "Paris", "Marseille", "Lyon", "Toulouse", "Nice", "Nantes", "Strasbourg", "Montpellier",
    "Bordeaux", "Lille", "Rennes", "Reims", "Le Havre", "Toulon", "Grenoble", "Dijon",
    "Angers", "Nîmes", "Clermont", "Le Mans", "Brest", "Tours", "Amiens", "Limoges", "Metz",
    "Besançon", "Perpignan", "Orléans", "Rouen", "Caen", "Nancy", "Avignon", "Poitiers",
    "Pau", "Lorient", "Bastia", "Valence"};
constexpr sv fra_partners[] = {"SEN", "CIV", "CMR", "MLI", "ALG", "MAR", "BEL", "GUI", "COD"};

// 32 cities for 16 + 14 = 30 clubs: raising either division by more than two makes clubs share
// cities.
constexpr sv ned[] = {
    "Amsterdam", "Rotterdam", "Den Haag", "Utrecht", "Eindhoven", "Groningen", "Tilburg",
    "Almere", "Breda", "Nijmegen", "Apeldoorn", "Haarlem", "Arnhem", "Enschede",
    "Amersfoort", "Zaandam", "Zwolle", "Leiden", "Maastricht", "Dordrecht", "Ede",
    "Leeuwarden", "Alkmaar", "Emmen", "Venlo", "Deventer", "Delft", "Helmond", "Oss",
    "Hengelo", "Heerenveen", "Sittard"};
// SUR and CUW have no league row; they matter only as nations players come from.
constexpr sv ned_partners[] = {"BEL", "SUR", "CUW", "MAR", "DEN", "SWE", "NOR", "GHA"};

// 31 cities for 16 + 14 = 30 clubs, so only one can be removed before clubs must share. Viana is
// the short form of Viana do Castelo, 16 characters long.
constexpr sv por[] = {
    "Lisboa", "Porto", "Braga", "Coimbra", "Funchal", "Setúbal", "Aveiro", "Viseu",
    "Leiria", "Faro", "Guimarães", "Évora", "Amadora", "Barreiro", "Almada", "Vila Real",
    "Covilhã", "Portimão", "Chaves", "Penafiel", "Famalicão", "Barcelos", "Tondela",
    "Estoril", "Olhão", "Beja", "Bragança", "Santarém", "Torres Vedras", "Ponta Delgada",
    "Viana"};
constexpr sv por_partners[] = {"BRA", "CPV", "ANG", "GNB", "MOZ", "ESP", "URU", "COL"};

// 13 cities for 12 clubs. Perth is listed for AUS too, so it is not unique across the tables.
constexpr sv sco[] = {"Glasgow", "Edinburgh", "Aberdeen", "Dundee", "Inverness", "Perth",
                      "Stirling", "Kilmarnock", "Paisley", "Motherwell", "Ayr", "Falkirk",
                      "Dunfermline"};
constexpr sv sco_partners[] = {"ENG", "IRL", "NIR", "WAL", "AUS", "CAN"};

// Spellings follow the local language, French for Liège and Dutch for Gent, with one form per
// city. Listing a second form would count the same city twice. 17 cities serve 16 clubs.
constexpr sv bel[] = {"Bruxelles", "Antwerpen", "Gent", "Charleroi", "Liège", "Brugge",
                      "Namur", "Leuven", "Mons", "Mechelen", "Aalst", "Kortrijk", "Hasselt",
                      "Oostende", "Genk", "Sint-Truiden", "Lokeren"};
constexpr sv bel_partners[] = {"NED", "FRA", "COD", "CMR", "SEN", "MAR", "CRO"};

// Eskisehir is written with a plain s because Latin-1 has no s with a cedilla.
constexpr sv tur[] = {"Istanbul", "Ankara", "Izmir", "Bursa", "Antalya", "Konya", "Adana",
                      "Gaziantep", "Kayseri", "Mersin", "Eskisehir", "Samsun", "Trabzon",
                      "Denizli", "Malatya", "Erzurum", "Sakarya", "Sivas"};
constexpr sv tur_partners[] = {"GER", "BRA", "SEN", "NGA", "BIH", "AZE", "NED"};

// Greek letters lie outside Latin-1, so the names are transliterated from Greek: Athina, not the
// English Athens.
constexpr sv gre[] = {"Athina", "Thessaloniki", "Pireas", "Patra", "Larisa", "Volos",
                      "Irakleio", "Ioannina", "Kavala", "Serres", "Kalamata", "Chania",
                      "Trikala", "Xanthi", "Lamia", "Drama"};
constexpr sv gre_partners[] = {"CYP", "ALB", "SRB", "POR", "ARG", "BRA"};

// St. Pölten holds both a full stop and a blank, so a city must be treated as one string and not
// split into words.
constexpr sv aut[] = {"Wien", "Graz", "Linz", "Salzburg", "Innsbruck", "Klagenfurt",
                      "Villach", "Wels", "St. Pölten", "Dornbirn", "Steyr", "Leoben", "Krems",
                      "Bregenz"};
constexpr sv aut_partners[] = {"GER", "CRO", "SRB", "BIH", "HUN", "CZE", "SVN"};

constexpr sv sui[] = {"Zürich", "Genève", "Basel", "Lausanne", "Bern", "Winterthur",
                      "Luzern", "St. Gallen", "Lugano", "Biel", "Thun", "Sion", "Aarau",
                      "Schaffhausen"};
constexpr sv sui_partners[] = {"GER", "FRA", "ITA", "KVX", "ALB", "POR", "SRB"};

// The ø of København and the æ of Næstved are in Latin-1 and are kept. In UTF-8 each takes two
// bytes, so size() can exceed the number of letters.
constexpr sv den[] = {"København", "Aarhus", "Odense", "Aalborg", "Esbjerg", "Randers",
                      "Kolding", "Horsens", "Vejle", "Roskilde", "Herning", "Silkeborg",
                      "Næstved", "Viborg"};
constexpr sv den_partners[] = {"SWE", "NOR", "ISL", "FRO", "GER", "NGA"};

// 20 cities for 16 clubs leave four unused if each club takes a different one.
constexpr sv swe[] = {"Stockholm", "Göteborg", "Malmö", "Uppsala", "Västerås", "Örebro",
                      "Linköping", "Helsingborg", "Jönköping", "Norrköping", "Lund", "Umeå",
                      "Gävle", "Borås", "Södertälje", "Eskilstuna", "Halmstad", "Växjö",
                      "Karlstad", "Sundsvall"};
constexpr sv swe_partners[] = {"NOR", "DEN", "FIN", "ISL", "BIH", "GHA", "NGA"};

constexpr sv nor[] = {"Oslo", "Bergen", "Trondheim", "Stavanger", "Drammen", "Fredrikstad",
                      "Kristiansand", "Sandnes", "Tromsø", "Sarpsborg", "Skien", "Ålesund",
                      "Sandefjord", "Haugesund", "Tønsberg", "Moss", "Bodø", "Arendal",
                      "Hamar", "Lillehammer"};
constexpr sv nor_partners[] = {"SWE", "DEN", "ISL", "FIN", "GHA", "NGA"};

// Only letters outside Latin-1 lose their marks: Lódz keeps its ó but has a plain L and z.
constexpr sv pol[] = {"Warszawa", "Kraków", "Lódz", "Wroclaw", "Poznan", "Gdansk",
                      "Szczecin", "Bydgoszcz", "Lublin", "Bialystok", "Katowice", "Gdynia",
                      "Czestochowa", "Radom", "Torun", "Sosnowiec", "Kielce", "Rzeszów",
                      "Gliwice", "Zabrze", "Olsztyn", "Opole"};
constexpr sv pol_partners[] = {"UKR", "CZE", "SVK", "LTU", "POR", "ESP", "SRB"};

// Budejovice drops the first word of České Budějovice, 16 characters in full. Decín shows the
// letter rule within one word: the í stays, the e loses its caron.
constexpr sv cze[] = {"Praha", "Brno", "Ostrava", "Plzen", "Liberec", "Olomouc",
                      "Budejovice", "Hradec", "Ústí", "Pardubice", "Zlín", "Havírov",
                      "Kladno", "Most", "Opava", "Frýdek", "Karviná", "Jihlava", "Teplice",
                      "Decín", "Chomutov"};
constexpr sv cze_partners[] = {"SVK", "POL", "UKR", "CRO", "NGA", "SEN"};

// Brod is short for Slavonski Brod, which has 14 characters, one over the limit.
constexpr sv cro[] = {"Zagreb", "Split", "Rijeka", "Osijek", "Zadar", "Pula", "Brod",
                      "Karlovac", "Varazdin", "Sibenik", "Sisak", "Vinkovci", "Dubrovnik",
                      "Bjelovar"};
constexpr sv cro_partners[] = {"BIH", "SRB", "SVN", "MKD", "ALB", "BRA"};

// Nis, Cacak and Sabac are plain ASCII, since Latin-1 lacks the carons and acute consonants of the
// local spelling.
constexpr sv srb[] = {"Beograd", "Novi Sad", "Nis", "Kragujevac", "Subotica", "Zrenjanin",
                      "Pancevo", "Cacak", "Kraljevo", "Smederevo", "Leskovac", "Valjevo",
                      "Krusevac", "Vranje", "Sabac", "Uzice", "Sombor", "Pozarevac", "Pirot",
                      "Zajecar"};
constexpr sv srb_partners[] = {"MNE", "BIH", "MKD", "GHA", "NGA", "BRA"};

// Târgu Mures keeps the â, which Latin-1 has, and loses the mark under the s, which it lacks.
constexpr sv rou[] = {"Bucuresti", "Cluj-Napoca", "Timisoara", "Iasi", "Constanta",
                      "Craiova", "Brasov", "Galati", "Ploiesti", "Oradea", "Braila", "Arad",
                      "Pitesti", "Sibiu", "Bacau", "Târgu Mures", "Baia Mare", "Buzau",
                      "Botosani", "Satu Mare", "Suceava"};
constexpr sv rou_partners[] = {"MDA", "POR", "BUL", "SRB", "BRA", "CPV"};

// Fehérvár shortens Székesfehérvár, 14 letters long. Gyor has a plain o because the Hungarian
// double acute is not in Latin-1, while é and á are.
constexpr sv hun[] = {"Budapest", "Debrecen", "Szeged", "Miskolc", "Pécs", "Gyor",
                      "Nyíregyháza", "Kecskemét", "Fehérvár", "Szombathely", "Szolnok",
                      "Tatabánya", "Kaposvár", "Érd", "Veszprém", "Zalaegerszeg", "Sopron",
                      "Eger", "Paks"};
constexpr sv hun_partners[] = {"SVK", "ROU", "SRB", "UKR", "CRO", "BIH"};

// Romanised from Ukrainian, as in Kyiv and Odesa; a new city should follow the same scheme so that
// no city appears in two spellings.
constexpr sv ukr[] = {"Kyiv", "Kharkiv", "Odesa", "Dnipro", "Donetsk", "Zaporizhzhia",
                      "Lviv", "Kryvyi Rih", "Mykolaiv", "Mariupol", "Luhansk", "Vinnytsia",
                      "Kherson", "Poltava", "Chernihiv", "Cherkasy", "Sumy", "Zhytomyr",
                      "Rivne", "Ternopil", "Lutsk", "Uzhhorod"};
constexpr sv ukr_partners[] = {"BRA", "GEO", "BLR", "MDA", "NGA", "ARM"};

// 14 cities for 10 clubs.
constexpr sv irl[] = {"Dublin", "Cork", "Limerick", "Galway", "Waterford", "Drogheda",
                      "Dundalk", "Sligo", "Athlone", "Bray", "Kilkenny", "Wexford",
                      "Longford", "Cobh"};
constexpr sv irl_partners[] = {"ENG", "SCO", "NIR", "WAL"};

// Fields are set by position. Cities and partners have the same type, so swapping them would still
// compile and would turn nation codes into city names; the arrays must also be declared above this
// table. Rows are not sorted by tier (SCO 5 precedes BEL 6), so a search by strength or code has
// to scan. Used divisions come first and zeros fill the rest. Styles may be shared: ENG, SCO and
// IRL use english, CRO and SRB balkan. The 24 rows add up to 518 clubs.
constexpr ClubLeague leagues[] = {
    {"ENG", 10, {20, 20, 18}, S::english, eng, eng_partners},
    {"ITA", 9, {20, 18, 16}, S::italian, ita, ita_partners},
    {"ESP", 9, {20, 18, 0}, S::spanish, esp, esp_partners},
    {"GER", 9, {18, 18, 0}, S::german, ger, ger_partners},
    {"FRA", 8, {18, 16, 0}, S::french, fra, fra_partners},
    {"NED", 7, {16, 14, 0}, S::dutch, ned, ned_partners},
    {"POR", 7, {16, 14, 0}, S::portuguese, por, por_partners},
    {"SCO", 5, {12, 0, 0}, S::english, sco, sco_partners},
    {"BEL", 6, {16, 0, 0}, S::belgian, bel, bel_partners},
    {"TUR", 6, {16, 0, 0}, S::turkish, tur, tur_partners},
    {"GRE", 5, {14, 0, 0}, S::greek, gre, gre_partners},
    {"AUT", 5, {12, 0, 0}, S::austrian, aut, aut_partners},
    {"SUI", 5, {12, 0, 0}, S::swiss, sui, sui_partners},
    {"DEN", 5, {12, 0, 0}, S::danish, den, den_partners},
    {"SWE", 5, {16, 0, 0}, S::swedish, swe, swe_partners},
    {"NOR", 5, {16, 0, 0}, S::norwegian, nor, nor_partners},
    {"POL", 5, {16, 0, 0}, S::polish, pol, pol_partners},
    {"CZE", 5, {16, 0, 0}, S::czech, cze, cze_partners},
    {"CRO", 5, {10, 0, 0}, S::balkan, cro, cro_partners},
    {"SRB", 5, {16, 0, 0}, S::balkan, srb, srb_partners},
    {"ROU", 5, {16, 0, 0}, S::romanian, rou, rou_partners},
    {"HUN", 4, {12, 0, 0}, S::hungarian, hun, hun_partners},
    {"UKR", 5, {16, 0, 0}, S::ukrainian, ukr, ukr_partners},
    {"IRL", 3, {10, 0, 0}, S::english, irl, irl_partners},
};

}  // namespace

// The array converts to a span of its 24 rows without copying. The table is a constant with static
// storage, so the span stays valid for the whole run, even when first taken during static
// initialisation.
std::span<const ClubLeague> europe_leagues() { return leagues; }

}  // namespace datagen
