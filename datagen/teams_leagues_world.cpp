// Club leagues of the Americas, Africa, Asia and Oceania.
#include "datagen/teams_leagues.h"

namespace datagen {

namespace {

using sv = std::string_view;
using S = ClubStyle;

// The same rules hold for these arrays: literals without copies, bigger cities earlier, at most 13
// characters with blanks, and Latin-1 letters. 26 cities serve 16 clubs, so ten stay unused if
// each club takes a different one. San Jose has no accent here, while CRC and URU list San José;
// compared as bytes, the two differ.
constexpr sv usa[] = {"New York", "Los Angeles", "Chicago", "Houston", "Phoenix",
                      "Philadelphia", "San Antonio", "San Diego", "Dallas", "San Jose",
                      "Austin", "Denver", "Seattle", "Boston", "Portland", "Atlanta", "Miami",
                      "Detroit", "Nashville", "Baltimore", "Charlotte", "Tampa", "Pittsburgh",
                      "St. Louis", "Sacramento", "Orlando"};
// Partners may lie in the other table, as ENG does here, so a search for a partner's league must
// cover both tables and still allow for no result.
constexpr sv usa_partners[] = {"MEX", "CAN", "JAM", "CRC", "HON", "ENG", "GHA", "ARG"};

// México is the city, written without an addition, and is not a nation key; the nation is MEX.
// León is also a city of ESP.
constexpr sv mex[] = {"México", "Guadalajara", "Monterrey", "Puebla", "Tijuana", "León",
                      "Juárez", "Zapopan", "Mérida", "Toluca", "Querétaro", "Chihuahua",
                      "Acapulco", "Morelia", "Veracruz", "Cancún", "Culiacán", "Hermosillo",
                      "Saltillo", "Torreón", "Pachuca", "Oaxaca", "Tampico"};
constexpr sv mex_partners[] = {"ARG", "COL", "URU", "CHI", "PAR", "ECU", "USA"};

// Montréal and Québec keep their French accents although the row uses the american style: spelling
// follows the city, not the style. Hamilton is listed for NZL as well.
constexpr sv can[] = {"Toronto", "Montréal", "Vancouver", "Calgary", "Edmonton", "Ottawa",
                      "Winnipeg", "Québec", "Hamilton", "Halifax", "Victoria", "Regina",
                      "Saskatoon"};
constexpr sv can_partners[] = {"USA", "JAM", "ENG", "HAI", "MEX"};

// Liberia and Grecia are towns here, not countries, so city names must not be matched against
// nation names. Pérez Zeledón is exactly 13 characters long.
constexpr sv crc[] = {"San José", "Alajuela", "Cartago", "Heredia", "Liberia", "Puntarenas",
                      "Limón", "San Carlos", "Pérez Zeledón", "Guápiles", "Desamparados",
                      "Grecia", "Santa Ana", "Turrialba"};
constexpr sv crc_partners[] = {"PAN", "HON", "NCA", "COL", "URU"};

// San Pedro is short for San Pedro Sula, 14 characters long. 12 cities serve 10 clubs.
constexpr sv hon[] = {"Tegucigalpa", "San Pedro", "La Ceiba", "Choluteca", "Comayagua",
                      "El Progreso", "Puerto Cortés", "Danlí", "Siguatepeque", "Juticalpa",
                      "Tocoa", "Olanchito"};
constexpr sv hon_partners[] = {"SLV", "GUA", "NCA", "COL", "URU"};

// 12 cities for 12 clubs leave nothing spare: removing one, or adding a club to the division,
// forces two clubs into the same city.
constexpr sv jam[] = {"Kingston", "Spanish Town", "Portmore", "Montego Bay", "May Pen",
                      "Mandeville", "Old Harbour", "Ocho Rios",
                      "Port Antonio", "Linstead", "Falmouth", "Morant Bay"};
// None of these four nations has a league row, so this list cannot be resolved to leagues at all.
constexpr sv jam_partners[] = {"TRI", "HAI", "BRB", "GUY"};

// 40 cities for 20 + 16 = 36 clubs. Rio de Janeiro and Belo Horizonte have 14 characters each and
// would break the length limit if added in full; Florianópolis and Caxias do Sul just fit with 13.
constexpr sv bra[] = {"São Paulo", "Salvador", "Brasília", "Fortaleza", "Manaus", "Curitiba",
                      "Recife", "Goiânia", "Belém", "Porto Alegre", "Guarulhos", "Campinas",
                      "São Luís", "Maceió", "Natal", "Teresina", "Campo Grande",
                      "João Pessoa", "Santo André", "Osasco", "Sorocaba", "Uberlândia",
                      "Contagem", "Aracaju", "Cuiabá", "Joinville", "Londrina",
                      "Juiz de Fora", "Niterói", "Porto Velho", "Florianópolis", "Santos",
                      "Vitória", "Caxias do Sul", "Pelotas", "Macapá", "Campos", "Blumenau",
                      "Petrópolis", "Volta Redonda"};
constexpr sv bra_partners[] = {"ARG", "URU", "PAR", "COL", "ECU", "VEN"};

// 39 cities for 20 + 16 = 36 clubs leave three spare. Comodoro shortens Comodoro Rivadavia, 18
// characters long; Rivadavia is an entry of its own, so the two must not be joined.
constexpr sv arg[] = {"Buenos Aires", "Córdoba", "Rosario", "Mendoza", "La Plata",
                      "Tucumán", "Mar del Plata", "Salta", "Santa Fe", "San Juan",
                      "Resistencia", "Neuquén", "Corrientes", "Posadas", "Bahía Blanca",
                      "Paraná", "Formosa", "San Luis", "La Rioja", "Catamarca", "Río Cuarto",
                      "Comodoro", "Jujuy", "Quilmes", "Lanús", "Avellaneda", "Tandil",
                      "Rafaela", "Junín", "Olavarría", "Pergamino", "Zárate", "Campana",
                      "Luján", "Rivadavia", "Ushuaia", "Trelew", "Viedma", "Concordia"};
constexpr sv arg_partners[] = {"URU", "PAR", "CHI", "COL", "BOL", "VEN"};

// 18 cities for 16 clubs. San José occurs in CRC too, and Florida is a town here, not the American
// state.
constexpr sv uru[] = {"Montevideo", "Salto", "Paysandú", "Las Piedras", "Rivera",
                      "Maldonado", "Tacuarembó", "Melo", "Mercedes", "Artigas", "Minas",
                      "San José", "Durazno", "Florida", "Colonia", "Rocha", "Canelones",
                      "Fray Bentos"};
constexpr sv uru_partners[] = {"ARG", "BRA", "PAR", "COL"};

// Concepción is listed for PAR as well, so the same generated name could come up in two nations.
constexpr sv chi[] = {"Santiago", "Valparaíso", "Concepción", "La Serena", "Antofagasta",
                      "Temuco", "Rancagua", "Talca", "Arica", "Chillán", "Iquique",
                      "Puerto Montt", "Coquimbo", "Osorno", "Valdivia", "Calama", "Copiapó",
                      "Quillota", "Talcahuano", "Curicó", "Punta Arenas"};
constexpr sv chi_partners[] = {"ARG", "URU", "PAR", "COL", "VEN"};

// Villavicencio fills the limit with 13 letters. Cartagena is shared with ESP.
constexpr sv col[] = {"Bogotá", "Medellín", "Cali", "Barranquilla", "Cartagena", "Cúcuta",
                      "Bucaramanga", "Pereira", "Santa Marta", "Ibagué", "Pasto",
                      "Manizales", "Neiva", "Villavicencio", "Armenia", "Montería",
                      "Valledupar", "Tunja", "Popayán", "Sincelejo"};
constexpr sv col_partners[] = {"VEN", "ECU", "ARG", "URU", "PAN"};

// 17 cities for 14 clubs. Ica has three letters, so a text search for it can hit inside longer
// names; compare whole names.
constexpr sv per[] = {"Lima", "Arequipa", "Trujillo", "Chiclayo", "Piura", "Iquitos",
                      "Cusco", "Huancayo", "Chimbote", "Tacna", "Pucallpa", "Juliaca", "Ica",
                      "Cajamarca", "Ayacucho", "Puno", "Huánuco"};
constexpr sv per_partners[] = {"ARG", "COL", "URU", "BOL", "VEN"};

// 15 cities for 12 clubs. Itá is also the start of Itauguá when accents are ignored, so a prefix
// match would confuse them.
constexpr sv par[] = {"Asunción", "Luque", "San Lorenzo", "Capiatá", "Lambaré", "Limpio",
                      "Encarnación", "Concepción", "Villarrica", "Itauguá", "Caaguazú",
                      "Pilar", "Villa Elisa", "Itá", "Areguá"};
constexpr sv par_partners[] = {"ARG", "URU", "BRA", "COL"};

// Santo Domingo, 13 characters with its blank, is the city in Ecuador, not the Dominican capital.
constexpr sv ecu[] = {"Guayaquil", "Quito", "Cuenca", "Santo Domingo", "Machala", "Manta",
                      "Portoviejo", "Ambato", "Riobamba", "Loja", "Esmeraldas", "Ibarra",
                      "Quevedo", "Milagro", "Latacunga", "Babahoyo"};
constexpr sv ecu_partners[] = {"COL", "ARG", "URU", "VEN", "PER"};

// Arabic names are written in Latin letters in their usual English forms, such as Cairo and
// Alexandria.
constexpr sv egy[] = {"Cairo", "Alexandria", "Giza", "Port Said", "Suez", "Luxor",
                      "Mansoura", "Tanta", "Asyut", "Ismailia", "Faiyum", "Zagazig", "Aswan",
                      "Damietta", "Minya", "Beni Suef", "Hurghada", "Sohag", "Qena"};
constexpr sv egy_partners[] = {"TUN", "MAR", "GHA", "NGA", "SDN"};

// Romanised the French way, as in Tanger and Fès, unlike the English forms used for EGY. 20 cities
// serve 16 clubs.
constexpr sv mar[] = {"Casablanca", "Rabat", "Fès", "Marrakech", "Tanger", "Agadir",
                      "Meknès", "Oujda", "Kénitra", "Tétouan", "Safi", "Mohammédia",
                      "El Jadida", "Béni Mellal", "Nador", "Taza", "Khouribga", "Settat",
                      "Berkane", "Larache"};
constexpr sv mar_partners[] = {"SEN", "CIV", "MLI", "COD", "ALG", "TUN"};

// 18 cities for 14 clubs, again in French spelling; è and é are both in Latin-1.
constexpr sv tun[] = {"Tunis", "Sfax", "Sousse", "Kairouan", "Bizerte", "Gabès", "Ariana",
                      "Gafsa", "Monastir", "Ben Arous", "Kasserine", "Médenine", "Nabeul",
                      "Tataouine", "Béja", "Jendouba", "Mahdia", "Zarzis"};
constexpr sv tun_partners[] = {"ALG", "MAR", "CIV", "NGA", "LBY"};

// Béjaïa has two accented letters: six letters, but eight bytes in UTF-8. A length check on size()
// would count the bytes.
constexpr sv alg[] = {"Alger", "Oran", "Constantine", "Annaba", "Blida", "Batna", "Sétif",
                      "Djelfa", "Biskra", "Tébessa", "Tlemcen", "Béjaïa", "Tiaret", "Chlef",
                      "Médéa", "Skikda", "Mostaganem", "El Eulma", "Tizi Ouzou", "Ouargla",
                      "Guelma"};
constexpr sv alg_partners[] = {"TUN", "MAR", "MLI", "NIG", "CMR"};

// Port Harcourt has 13 characters, the most allowed. Aba, Jos and Uyo are short enough to turn up
// inside other words.
constexpr sv nga[] = {"Lagos", "Kano", "Ibadan", "Abuja", "Port Harcourt", "Benin City",
                      "Kaduna", "Aba", "Jos", "Ilorin", "Maiduguri", "Enugu", "Onitsha",
                      "Warri", "Owerri", "Calabar", "Uyo", "Abeokuta", "Akure", "Sokoto",
                      "Makurdi", "Bauchi"};
constexpr sv nga_partners[] = {"GHA", "CMR", "BEN", "NIG", "TOG"};

// Ho and Wa have only two letters, so code handling cities must not assume a longer minimum, for
// instance when it cuts an abbreviation.
constexpr sv gha[] = {"Accra", "Kumasi", "Tamale", "Takoradi", "Cape Coast", "Obuasi",
                      "Tema", "Sunyani", "Koforidua", "Ho", "Wa", "Bolgatanga", "Techiman",
                      "Tarkwa", "Winneba", "Nkawkaw", "Berekum", "Dormaa", "Bechem"};
constexpr sv gha_partners[] = {"NGA", "CIV", "TOG", "BFA", "SLE"};

// 19 cities for 16 clubs leave three spare.
constexpr sv cmr[] = {"Yaoundé", "Douala", "Garoua", "Bamenda", "Bafoussam", "Maroua",
                      "Ngaoundéré", "Bertoua", "Loum", "Kumba", "Edéa", "Limbé", "Buea",
                      "Ebolowa", "Kribi", "Dschang", "Foumban", "Nkongsamba", "Sangmélima"};
constexpr sv cmr_partners[] = {"NGA", "GAB", "CHA", "CTA", "CGO"};

// Saint-Louis and Richard-Toll contain hyphens, which belong to the name and are not separators.
// 18 cities serve 14 clubs.
constexpr sv sen[] = {"Dakar", "Thiès", "Touba", "Kaolack", "Ziguinchor", "Rufisque",
                      "Saint-Louis", "Mbour", "Diourbel", "Louga", "Tambacounda", "Kolda",
                      "Fatick", "Richard-Toll", "Pikine", "Guédiawaye", "Kédougou", "Matam"};
constexpr sv sen_partners[] = {"MLI", "GAM", "GUI", "GNB", "MTN"};

// San-Pédro, with hyphen and accent, is a different string from the San Pedro of HON. Man is a
// city, not a word to be filtered out.
constexpr sv civ[] = {"Abidjan", "Bouaké", "Daloa", "Yamoussoukro", "San-Pédro", "Korhogo",
                      "Man", "Gagnoa", "Divo", "Abengourou", "Soubré", "Anyama", "Séguéla",
                      "Odienné", "Bondoukou", "Sassandra", "Agboville", "Grand-Bassam"};
constexpr sv civ_partners[] = {"BFA", "MLI", "GHA", "GUI", "LBR"};

// 21 cities for 16 clubs. Pietermaritzburg would not fit in full: it has 16 letters.
constexpr sv rsa[] = {"Johannesburg", "Cape Town", "Durban", "Pretoria", "Gqeberha",
                      "Soweto", "Bloemfontein", "East London", "Polokwane", "Nelspruit",
                      "Kimberley", "Rustenburg", "Welkom", "George", "Mthatha",
                      "Stellenbosch", "Richards Bay", "Tembisa", "Klerksdorp",
                      "Vereeniging", "Mahikeng"};
// None of these neighbours has a league row; they are useful only as origins of players.
constexpr sv rsa_partners[] = {"ZIM", "ZAM", "MWI", "NAM", "BOT", "MOZ"};

// Long vowels are written without a macron (Tokyo, Osaka), because Latin-1 has no o with one. 27
// cities serve 16 clubs.
constexpr sv jpn[] = {"Tokyo", "Yokohama", "Osaka", "Nagoya", "Sapporo", "Fukuoka", "Kobe",
                      "Kawasaki", "Kyoto", "Saitama", "Hiroshima", "Sendai", "Chiba",
                      "Kitakyushu", "Sakai", "Niigata", "Hamamatsu", "Kumamoto", "Okayama",
                      "Shizuoka", "Kagoshima", "Matsuyama", "Kanazawa", "Nagasaki", "Oita",
                      "Kofu", "Mito"};
constexpr sv jpn_partners[] = {"BRA", "KOR", "AUS", "THA", "NED"};

// 18 cities for 12 clubs, in plain ASCII.
constexpr sv kor[] = {"Seoul", "Busan", "Incheon", "Daegu", "Daejeon", "Gwangju", "Suwon",
                      "Ulsan", "Changwon", "Goyang", "Yongin", "Seongnam", "Cheongju",
                      "Jeonju", "Pohang", "Jeju", "Gimhae", "Ansan"};
constexpr sv kor_partners[] = {"BRA", "JPN", "AUS", "SRB", "CRO"};

// The apostrophe in Xi'an is part of the name, so any text format that quotes with single quotes
// needs it escaped.
constexpr sv chn[] = {"Shanghai", "Beijing", "Guangzhou", "Shenzhen", "Chongqing",
                      "Tianjin", "Chengdu", "Wuhan", "Hangzhou", "Xi'an", "Nanjing",
                      "Dalian", "Qingdao", "Shenyang", "Jinan", "Changsha", "Harbin",
                      "Kunming", "Xiamen", "Changchun", "Suzhou", "Zhengzhou"};
constexpr sv chn_partners[] = {"BRA", "KOR", "HKG", "SRB", "CMR"};

// The article is kept in Al Qatif and Al Kharj but left out of Khobar and Jubail; search for the
// exact entry, since adding or dropping "Al" misses it.
constexpr sv ksa[] = {"Riyadh", "Jeddah", "Mecca", "Medina", "Dammam", "Taif", "Tabuk",
                      "Buraidah", "Khobar", "Abha", "Hail", "Najran", "Jubail", "Hofuf",
                      "Yanbu", "Jizan", "Al Qatif", "Sakaka", "Unaizah", "Al Kharj"};
constexpr sv ksa_partners[] = {"BRA", "EGY", "MAR", "POR", "ARG", "SEN"};

// 22 cities for 16 clubs. Kerman is the beginning of Kermanshah, so a prefix search finds both.
constexpr sv irn[] = {"Tehran", "Mashhad", "Isfahan", "Karaj", "Shiraz", "Tabriz", "Qom",
                      "Ahvaz", "Kermanshah", "Urmia", "Rasht", "Zahedan", "Kerman", "Arak",
                      "Hamadan", "Yazd", "Ardabil", "Bandar Abbas", "Qazvin", "Zanjan",
                      "Sari", "Abadan"};
constexpr sv irn_partners[] = {"IRQ", "AFG", "TJK", "BRA", "CRO"};

// 13 cities for 12 clubs: only one is spare. Many begin with "Al ", so the first word alone cannot
// tell them apart.
constexpr sv qat[] = {"Doha", "Al Rayyan", "Al Wakrah", "Al Khor", "Umm Salal", "Lusail",
                      "Al Daayen", "Mesaieed", "Dukhan", "Al Shamal", "Al Shahaniya",
                      "Al Gharrafa", "Al Wukair"};
constexpr sv qat_partners[] = {"ALG", "BRA", "SEN", "ESP", "MAR", "EGY"};

// Madinat Zayed reaches the limit of 13 with its blank. 16 cities serve 14 clubs.
constexpr sv uae[] = {"Dubai", "Abu Dhabi", "Sharjah", "Al Ain", "Ajman", "Fujairah",
                      "Khor Fakkan", "Kalba", "Dibba", "Madinat Zayed", "Ruwais", "Hatta",
                      "Jebel Ali", "Al Dhaid", "Ghayathi", "Liwa"};
constexpr sv uae_partners[] = {"BRA", "ARG", "MAR", "EGY", "IRN", "CIV"};

// Newcastle is shared with ENG and Perth with SCO, so a check for duplicate names across nations
// can fire on these.
constexpr sv aus[] = {"Sydney", "Melbourne", "Brisbane", "Perth", "Adelaide", "Gold Coast",
                      "Newcastle", "Canberra", "Wollongong", "Hobart", "Geelong",
                      "Townsville", "Cairns", "Darwin", "Toowoomba", "Ballarat",
                      "Launceston"};
constexpr sv aus_partners[] = {"NZL", "ENG", "SCO", "JPN", "KOR", "CRO"};

// Palmerston is short for Palmerston North, 16 characters long. 15 cities serve 10 clubs.
constexpr sv nzl[] = {"Auckland", "Wellington", "Christchurch", "Hamilton", "Tauranga",
                      "Dunedin", "Palmerston", "Napier", "Nelson", "Rotorua", "New Plymouth",
                      "Whangarei", "Invercargill", "Hastings", "Gisborne"};
constexpr sv nzl_partners[] = {"AUS", "ENG", "FIJ", "SOL", "SCO"};

// Ba has two letters and is a complete name. 12 towns serve 8 clubs.
constexpr sv fij[] = {"Suva", "Lautoka", "Nadi", "Labasa", "Ba", "Nausori", "Sigatoka",
                      "Savusavu", "Rakiraki", "Levuka", "Navua", "Tavua"};
constexpr sv fij_partners[] = {"NZL", "SOL", "VAN", "PNG"};

// Teva I Uta contains two blanks and a one-letter word; keep it whole. The triple a in Faaa is the
// name's spelling, not a typing slip.
constexpr sv tah[] = {"Papeete", "Faaa", "Punaauia", "Pirae", "Mahina", "Paea", "Arue",
                      "Papara", "Taravao", "Teva I Uta"};
constexpr sv tah_partners[] = {"NCL", "FRA", "VAN", "FIJ"};

// Keep cities before partners in a row, because the compiler accepts either order. Only BRA and
// ARG have a second division, and none has a third. Style follows naming habits rather than the
// map: TAH uses french, JAM english and FIJ oceanian. Tiers run from 2 to 8 in no sorted order.
// The 35 rows add up to 530 clubs.
constexpr ClubLeague leagues[] = {
    {"USA", 6, {16, 0, 0}, S::american, usa, usa_partners},
    {"MEX", 6, {16, 0, 0}, S::latin, mex, mex_partners},
    {"CAN", 4, {10, 0, 0}, S::american, can, can_partners},
    {"CRC", 4, {12, 0, 0}, S::latin, crc, crc_partners},
    {"HON", 3, {10, 0, 0}, S::latin, hon, hon_partners},
    {"JAM", 3, {12, 0, 0}, S::english, jam, jam_partners},
    {"BRA", 8, {20, 16, 0}, S::brazilian, bra, bra_partners},
    {"ARG", 8, {20, 16, 0}, S::latin, arg, arg_partners},
    {"URU", 5, {16, 0, 0}, S::latin, uru, uru_partners},
    {"CHI", 5, {16, 0, 0}, S::latin, chi, chi_partners},
    {"COL", 5, {16, 0, 0}, S::latin, col, col_partners},
    {"PER", 4, {14, 0, 0}, S::latin, per, per_partners},
    {"PAR", 4, {12, 0, 0}, S::latin, par, par_partners},
    {"ECU", 4, {14, 0, 0}, S::latin, ecu, ecu_partners},
    {"EGY", 5, {16, 0, 0}, S::arabic, egy, egy_partners},
    {"MAR", 5, {16, 0, 0}, S::maghrebi, mar, mar_partners},
    {"TUN", 4, {14, 0, 0}, S::maghrebi, tun, tun_partners},
    {"ALG", 4, {16, 0, 0}, S::maghrebi, alg, alg_partners},
    {"NGA", 4, {16, 0, 0}, S::anglo_african, nga, nga_partners},
    {"GHA", 4, {16, 0, 0}, S::anglo_african, gha, gha_partners},
    {"CMR", 3, {16, 0, 0}, S::franco_african, cmr, cmr_partners},
    {"SEN", 3, {14, 0, 0}, S::franco_african, sen, sen_partners},
    {"CIV", 3, {14, 0, 0}, S::franco_african, civ, civ_partners},
    {"RSA", 5, {16, 0, 0}, S::anglo_african, rsa, rsa_partners},
    {"JPN", 6, {16, 0, 0}, S::japanese, jpn, jpn_partners},
    {"KOR", 5, {12, 0, 0}, S::korean, kor, kor_partners},
    {"CHN", 5, {16, 0, 0}, S::chinese, chn, chn_partners},
    {"KSA", 6, {16, 0, 0}, S::arabic, ksa, ksa_partners},
    {"IRN", 4, {16, 0, 0}, S::iranian, irn, irn_partners},
    {"QAT", 4, {12, 0, 0}, S::arabic, qat, qat_partners},
    {"UAE", 4, {14, 0, 0}, S::arabic, uae, uae_partners},
    {"AUS", 5, {12, 0, 0}, S::oceanian, aus, aus_partners},
    {"NZL", 3, {10, 0, 0}, S::oceanian, nzl, nzl_partners},
    {"FIJ", 2, {8, 0, 0}, S::oceanian, fij, fij_partners},
    {"TAH", 2, {8, 0, 0}, S::french, tah, tah_partners},
};

}  // namespace

// The name leagues refers to the array in this unnamed namespace; the European table has the same
// name but internal linkage keeps the two apart. Callers get a read-only view of 35 rows that
// never expires, and code that needs all leagues has to walk both functions' results.
std::span<const ClubLeague> world_leagues() { return leagues; }

}  // namespace datagen
