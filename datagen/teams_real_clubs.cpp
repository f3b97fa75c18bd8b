// Names of real clubs (and a few real grounds) that the naming patterns
// could produce from the cities of the leagues. A club name that folds to
// one of them is drawn again.
#include <algorithm>
#include <string>
#include <vector>

#include "datagen/names.h"
#include "datagen/teams_leagues.h"

namespace datagen {

namespace {

// Written in UTF-8 and converted on first use, so the entries may stand in any order and a
// repeated one does no harm. Letters that Latin-1 lacks are spelled plainly, as in Poznan or
// Plzen. Names with a founding year need one entry per year: Milano has both 1899 and 1908. The
// years listed lie within the 1885 to 1935 that fill_pattern draws from, so widening that range
// calls for a look at this table too. A new entry can change generated data, because a rejected
// name costs further draws and shifts what the same generator yields afterwards.
constexpr std::string_view real_names[] = {
    // England, Scotland, Ireland, Jamaica
    "Manchester United", "Manchester City", "Leeds United", "Leeds City", "Newcastle United",
    "Newcastle Town", "Sheffield United", "Bristol City", "Bristol Rovers", "Hull City",
    "Leicester City", "Norwich City", "Stoke City", "Coventry City", "Birmingham City",
    "Exeter City", "Lincoln City", "Lincoln United", "Bradford City", "Carlisle United",
    "Oxford United", "Oxford City", "Cambridge United", "Cambridge City", "Derby County",
    "Ipswich Town", "Luton Town", "Northampton Town", "Swindon Town", "Blackburn Rovers",
    "Blackburn Olympic", "Doncaster Rovers", "Bolton Wanderers", "Brighton Albion",
    "Chester City", "Gloucester City", "Bath City", "York City", "Durham City",
    "Worcester City", "Colchester United", "Chelmsford City", "Canterbury City",
    "Sunderland Albion", "Reading Town", "Dundee United", "Stirling Albion", "Ayr United",
    "Edinburgh City", "Inverness Thistle", "Glasgow Rangers", "Glasgow Celtic",
    "Partick Thistle", "Cork City", "Cork Athletic", "Cork Celtic", "Cork United",
    "Galway United", "Waterford United", "Drogheda United", "Sligo Rovers", "Athlone Town",
    "Bray Wanderers", "Kilkenny City", "Longford Town", "Dublin City", "Limerick City",
    "Limerick United", "Portmore United", "Montego Bay United", "Dundalk Town",
    // North America
    "Atlanta United", "Minnesota United", "Orlando City", "New York City", "St. Louis City",
    "Detroit City", "Philadelphia Union", "Nashville SC", "Real Salt Lake", "Houston Dynamo",
    "Chicago Fire", "Seattle Sounders", "Portland Timbers", "Miami United", "Boston City",
    "Halifax Wanderers", "Edmonton City", "Hamilton City", "Ottawa Fury", "Austin Athletic",
    "Sporting Kansas", "Sporting Chicago", "Dallas Tornado", "San Diego Sockers",
    // Italy
    "Como 1907", "Reggina 1914", "Venezia 1907", "Bologna 1909", "Parma 1913", "Padova 1910",
    "Modena 1912", "Genova 1893", "Torino 1906", "Milano 1899", "Milano 1908", "Roma 1927",
    "Napoli 1926", "Verona 1903", "Vicenza 1902", "Brescia 1911", "Cagliari Calcio",
    "Parma Calcio", "Brescia Calcio", "Spezia Calcio", "Padova Calcio", "Catania Calcio",
    "Venezia Calcio", "Ravenna Calcio", "Rimini Calcio", "Trento Calcio", "Latina Calcio",
    "Foggia Calcio", "Potenza Calcio", "Novara Calcio", "Siracusa Calcio", "Varese Calcio",
    "Pisa Calcio", "Lecce Calcio", "Virtus Verona", "Virtus Bologna", "Virtus Roma",
    "Pro Vercelli", "Pro Piacenza", "Pro Livorno", "Olimpia Milano", "Atletico Roma",
    "Atletico Catania", "Atletico Milano", "Libertas Lucca", "Aurora Pro Patria",
    "Robur Siena", "Vigor Lamezia", "Juvenes Dogana",
    // Spain
    "Real Madrid", "Atlético Madrid", "Real Zaragoza", "Real Valladolid", "Real Oviedo",
    "Real Murcia", "Real Jaén", "Real Burgos", "Real Mallorca", "Real Santander",
    "Racing Santander", "Racing Ferrol", "Racing Madrid", "Sporting Gijón", "Real Gijón",
    "Real Sociedad", "Real Betis", "Real Unión", "Real Avilés", "Real Cartagena",
    "Deportivo Alavés", "Deportivo A Coruña", "Deportivo Coruña", "Recreativo Huelva",
    "Recreativo Granada", "Imperial Murcia", "Unión Salamanca", "Atlético Baleares",
    "Atlético Palma", "Club Bilbao", "Gimnástica Segoviana",
    // Latin America
    "Atlético Tucumán", "Atlético Rafaela", "Atlético Paraná", "Atlético Bucaramanga",
    "Atlético Morelia", "Atlético San Luis", "Atlético Junín", "Deportivo Cali",
    "Deportivo Pereira", "Deportivo Pasto", "Deportivo Quito", "Deportivo Cuenca",
    "Deportivo Toluca", "Deportivo Cúcuta", "Deportivo Maldonado", "Deportivo Armenia",
    "Club León", "Club Tijuana", "Club Puebla", "Club Querétaro", "Club Toluca",
    "Club Monterrey", "Club Pachuca", "Club Veracruz", "Club Juárez", "Club Cancún",
    "Juventud Las Piedras", "Unión Santa Fe", "Unión Temuco", "Unión Mar del Plata",
    "Racing Córdoba", "Racing Montevideo", "Racing Avellaneda", "Racing Olavarría",
    "Sporting San José", "Sporting Cristal", "Independiente Medellín",
    "Independiente Rivadavia", "Independiente Neuquén", "Sportivo Luque", "Real Estelí",
    "Real Potosí", "Cultural Santa Rosa", "Estudiantil Concepción",
    // Portugal and Brazil
    "Sporting Braga", "Sporting Lisboa", "Sporting Covilhã", "Sporting Faro",
    "Académico Viseu", "Académica Coimbra", "Académico Coimbra", "Vitória Guimarães",
    "Vitória Setúbal", "União Leiria", "União Funchal", "Desportivo Chaves",
    "Atlético Lisboa", "Estrela Amadora", "Juventude Évora", "Lusitano Évora",
    "América Natal", "América Recife", "América Manaus", "Sport Recife", "Grêmio Osasco",
    "Botafogo Santos", "Paulista Campinas", "Operário Campo Grande",
    // France and French-speaking Africa
    "Olympique Lyon", "Olympique Nîmes", "Stade Rennes", "Stade Reims", "Stade Brest",
    "Stade Bordeaux", "Stade Toulouse", "Stade Rouen", "Stade Caen", "Stade Laval",
    "Racing Paris", "Racing Besançon", "Racing Toulon", "Sporting Toulon", "Sporting Bastia",
    "Athlétic Bastia", "AS Pikine", "Union Douala", "Racing Bafoussam", "Racing Abidjan",
    "Stade Abidjan", "Stade Mbour", "Espérance Tunis", "Étoile Sousse", "AS Douanes",
    // Germany, Austria, Switzerland
    "SV Wiesbaden", "SV Mannheim", "SV Hamburg", "VfB Stuttgart", "VfB Lübeck",
    "VfB Oldenburg", "VfB Leipzig", "VfL Bochum", "VfL Halle", "TSV München",
    "SC Freiburg", "SC Magdeburg", "Fortuna Köln", "Alemannia Aachen", "Arminia Hannover",
    "Viktoria Köln", "Viktoria Berlin", "Concordia Hamburg", "Rot-Weiss Essen",
    "Rot-Weiss Erfurt", "Rot-Weiss Frankfurt", "Blau-Weiss Berlin", "Blau-Weiss Linz",
    "Eintracht Duisburg", "Kickers Stuttgart", "Hannover 1896", "Wacker Innsbruck",
    "Wacker Wien", "Admira Wien", "Austria Wien", "Austria Salzburg", "Austria Klagenfurt",
    "Sturm Graz", "SK Graz", "SK Klagenfurt", "ASK Linz", "Vorwärts Steyr", "BSC Bern",
    "Young Fellows Zürich", "Étoile Carouge", "AC Lugano", "AC Bellinzona",
    // Low Countries
    "Sparta Rotterdam", "Excelsior Rotterdam", "Fortuna Sittard", "Quick Den Haag",
    "Be Quick Groningen", "Hercules Utrecht", "Velocitas Groningen", "VV Venlo",
    "Achilles Nijmegen", "KV Mechelen", "KV Kortrijk", "KV Oostende", "KV Brugge", "KV Gent",
    "Sporting Charleroi", "Sporting Lokeren", "Sporting Hasselt", "Racing Genk",
    "Racing Mechelen", "Racing Gent", "Racing Bruxelles", "Royal Antwerpen", "Royal Liège",
    "Union Bruxelles", "Union Namur", "Olympic Charleroi", "Daring Bruxelles",
    "Cercle Brugge", "Eendracht Aalst", "Patro Eisden", "Standaard Liège",
    // Nordic countries
    "Malmö FF", "Helsingborg IF", "Örebro SK", "Halmstad BK", "Västerås SK", "Linköping FF",
    "Lund BK", "Umeå FC", "Umeå IK", "Växjö BK", "Karlstad BK", "Sundsvall GIF",
    "Tromsø IL", "Fredrikstad FK", "Sarpsborg FK", "Ålesund FK", "Sandefjord Fotball",
    "Haugesund FK", "Tønsberg FK", "Moss FK", "Arendal Fotball", "Lillehammer FK",
    "Drammen BK", "Vejle BK", "Silkeborg IF", "Randers FC", "AC Horsens", "Kolding IF",
    "Kolding FC", "FC København", "FC Roskilde", "Næstved BK", "Næstved Boldklub",
    "Odense BK", "Odense Boldklub", "Aalborg BK", "København BK", "København Boldklub",
    "Viborg FF", "B 1903", "B 1909", "B 1913", "Esbjerg IF",
    // Central and Eastern Europe
    "Stal Rzeszów", "Polonia Warszawa", "Górnik Zabrze", "Olimpia Poznan", "Hutnik Kraków",
    "Hutnik Warszawa", "Czarni Radom", "Gwardia Warszawa", "Orzel Lódz", "Start Lublin",
    "Polonia Bydgoszcz", "Budowlani Lódz", "Viktoria Plzen", "Viktoria Praha",
    "Slovan Liberec", "Sigma Olomouc", "Baník Ostrava", "Baník Most", "Dynamo Budejovice",
    "Meteor Praha", "SK Kladno", "FK Teplice", "FK Pardubice", "FK Opava", "FK Decín",
    "FK Chomutov", "FK Karviná", "FK Zlín", "FK Ústí", "NK Zagreb", "NK Osijek", "NK Rijeka",
    "NK Zadar", "NK Varazdin", "NK Sibenik", "NK Karlovac", "NK Split", "NK Bjelovar",
    "FK Beograd", "FK Novi Sad", "FK Smederevo", "Sloga Kraljevo", "Jadran Split",
    "Sloboda Uzice", "Napredak Krusevac", "Proleter Novi Sad", "Proleter Zrenjanin",
    "Borac Cacak", "Gloria Buzau", "Vointa Sibiu", "Paks SE", "Fehérvár FC", "Tatabánya FC",
    "Sopron FC", "Kecskemét TE", "Dynamo Kyiv", "Metalist Kharkiv", "Nyva Ternopil",
    "Nyva Vinnytsia", "Spartak Sumy", "Torpedo Zaporizhzhia", "Metalurh Donetsk",
    "Sokil Lviv", "Dynamo Kharkiv", "Avangard Kramatorsk",
    // Greece, Turkey
    "AO Kavala", "AO Trikala", "AO Xanthi", "AO Chania", "PAS Ioannina", "PAS Lamia",
    "AE Larisa", "Niki Volos", "Atromitos Athina", "Atromitos Pireas", "Ethnikos Pireas",
    "Doxa Drama", "Olympiakos Volos", "Olympiakos Pireas", "Apollon Athina",
    "Apollon Larisa", "Iraklis Larisa", "Ankara Gücü", "Adana Demirspor", "Ankara Demirspor",
    // Arab world, Iran
    "Jeddah Club", "Alexandria Club", "Dubai Club", "Sharjah Club", "Ajman Club",
    "Al Ain Club", "Fujairah Club", "Hatta Club", "Al Khor Club", "Abha Club",
    "Najran Club", "Ismailia SC", "Aswan SC", "Tanta SC", "Mansoura SC", "Najran SC",
    "Al Khor SC", "Umm Salal SC", "Al Shamal SC", "Al Wakrah SC", "Al Rayyan SC",
    "Al Shahaniya SC", "Mesaieed SC", "Sharjah SC", "Ajman SC", "Fujairah SC",
    "Khor Fakkan SC", "Kalba SC", "Al Ain FC", "Sharjah FC", "Dubai FC", "Ittihad Jeddah",
    "Ittihad Kalba", "Ittihad Tanger", "Ittihad Alexandria", "Shabab Riyadh",
    "Shabab Dubai", "Nojoom Hofuf", "Wahda Mecca", "Wahda Abu Dhabi", "Nasr Riyadh",
    "Nasr Dubai", "Hilal Riyadh", "Najm Marrakech", "Olympique Safi", "Olympique Béja",
    "Olympique Médéa", "Kawkab Marrakech", "Raja Casablanca", "Raja Béni Mellal",
    "Hilal Nador", "Nahda Berkane", "Chabab Mohammédia", "CS Sfax", "CS Constantine",
    "US Monastir", "US Biskra", "US Tataouine", "ES Sétif", "ES Zarzis", "ES Tunis",
    "ES Mostaganem", "ES Guelma", "JS Kairouan", "JS Tizi Ouzou", "MC Alger", "MC Oran",
    "MC El Eulma", "AS Gabès", "CA Bizerte", "CA Batna", "Stade Tunis", "Stade Gabès",
    "Union Touarga", "Shahin Tehran", "Bargh Shiraz", "Payam Mashhad", "Homa Tehran",
    "Sanat Abadan", "Pars Shiraz",
    // Sub-Saharan Africa
    "Enugu Rangers", "Kaduna United", "Calabar Rovers", "Accra Lions", "Accra Hearts",
    "Bechem United", "Cape Town City", "Polokwane City", "Durban City", "Soweto Pirates",
    "Soweto Swallows", "Cape Town Celtic", "Durban United", "Durban Arrows",
    "Sunyani Stars", "Kumasi Royals",
    // Asia and Oceania
    "Gwangju Tigers", "Daejeon Eagles", "Shanghai Dragons", "Tianjin Tigers",
    "Sydney Olympic", "Brisbane Strikers", "Adelaide City", "Adelaide United",
    "Melbourne City", "Brisbane City", "Sydney United", "Canberra United", "Sydney City",
    "Gold Coast United", "Darwin Olympic", "Canberra Olympic", "Auckland City",
    "Wellington Olympic", "Dunedin City", "Tauranga City", "Auckland United",
    "Wellington United", "Napier City", "Hamilton Wanderers", "Sydney Thunder",
    "Adelaide Olympic", "Adelaide Comets", "Perth Glory", "Brisbane Roar", "Newcastle Jets",
    "Houston Comets", "San Diego Surf", "FC Porto Alegre", "Porto Alegre FC",
};

}  // namespace

// Tells whether a name, once folded, equals a folded entry of the table. The whole name must
// match; containing a real name is not enough. The argument has to be Latin-1: "é" is one byte
// there but two in UTF-8, so a UTF-8 name must go through to_latin1 first. stadium_name also calls
// this for grounds, both for its random attempts and for its fallback patterns, which is why an
// entry here can block a ground as well as a club.
bool is_real_club_name(std::string_view latin1)
{
    // Built once, on the first call, and only read after that. The language guarantees that this
    // initialisation runs once even if several threads arrive together. Folding and sorting the
    // table up front means a later call folds just its own argument and does a binary search,
    // which matters because stadium_name may ask up to 200 times for one ground before it turns to
    // the fallbacks. Building it inside the function also avoids depending on the order in which
    // globals of different source files are initialised.
    static const std::vector<std::string> folded = [] {
        std::vector<std::string> v;
        // Conversion comes before folding because fold_for_compare is given Latin-1 text
        // everywhere else, including the argument of this function. Folding the UTF-8 text
        // directly would treat the two bytes of an accented letter as two characters, and entries
        // such as "Atlético Madrid" could then fail to match the generated name.
        for (std::string_view n : real_names)
            v.push_back(fold_for_compare(to_latin1(n)));
        // Sorting has to follow folding, since folding can change how names compare with each
        // other. The binary search below relies on this exact order, the plain comparison of
        // std::string; with an unsorted list it could miss entries that are present, and real
        // names would slip through without any error.
        std::sort(v.begin(), v.end());
        return v;
    }();
    // Both sides must go through the same folding. If the table and the argument were folded
    // differently, equal names would no longer compare equal. The search takes about ten
    // comparisons for a table of several hundred names.
    return std::binary_search(folded.begin(), folded.end(), fold_for_compare(latin1));
}

// Joins the European and the other leagues into one list, Europe first, each part in the order of
// its own table. The span refers to a static vector that is built on the first call and not
// changed afterwards, so callers may keep the span or pointers into it while the program runs. The
// entries are copies: the address of a league found here differs from that of the same league in
// europe_leagues() or world_leagues(), so compare leagues by their code and not by pointer.
std::span<const ClubLeague> club_leagues()
{
    static const std::vector<ClubLeague> all = [] {
        // begin and end come from two separate calls, so europe_leagues() must give access to the
        // same lasting storage each time. If it returned a new container by value, the two
        // iterators would belong to different objects.
        std::vector<ClubLeague> v(europe_leagues().begin(), europe_leagues().end());
        // Appending keeps the European leagues at the indexes they have in their own table. The
        // index of a league from the second table is shifted by the number of European ones, so it
        // moves whenever a European league is added or removed.
        v.insert(v.end(), world_leagues().begin(), world_leagues().end());
        return v;
    }();
    // The vector converts to a span without copying, so repeated calls are cheap. That holds only
    // because the vector is static; a span over a local one would dangle on return.
    return all;
}

}  // namespace datagen
