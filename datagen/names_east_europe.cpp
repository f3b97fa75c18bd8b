// Name pools of Central and Eastern Europe, the Balkans, Turkey, the
// Caucasus, Central Asia and Israel. Letters outside Latin-1 are written
// the way these names usually appear without them (Modric, Wisniewski).
#include "datagen/names.h"
#include "datagen/names_looks.h"

namespace datagen {

namespace {

using sv = std::string_view;

// Some pairs from these two lists are on the blocked list, among them Niko + Hämäläinen and Antti
// + Niemi. A new first name or surname here should be checked for famous pairs it makes possible,
// and those added to blocked_names.
constexpr sv finnish_first[] = {
    "Mikko", "Jukka", "Antti", "Juha", "Jari", "Teemu", "Sami", "Petri", "Tuomas", "Joni",
    "Lauri", "Joel", "Jere", "Niko", "Aleksi", "Eero", "Ville", "Janne", "Markus",
    "Oskari", "Onni", "Eetu", "Rasmus", "Robin", "Kasper", "Leo", "Otto", "Pyry", "Roope",
    "Juho", "Veli", "Jesse", "Tero", "Tomi", "Ilmari", "Valtteri"};
// Entries are UTF-8, so their size() counts bytes, not letters: Mäkinen takes 8 bytes here and 7
// once to_latin1 has turned C3 A4 into E4. Measure the converted text where a length limit
// matters.
constexpr sv finnish_last[] = {
    "Korhonen", "Virtanen", "Mäkinen", "Nieminen", "Mäkelä", "Hämäläinen", "Laine",
    "Heikkinen", "Koskinen", "Järvinen", "Lehtonen", "Lehtinen", "Saarinen", "Salminen",
    "Heinonen", "Niemi", "Heikkilä", "Kinnunen", "Salonen", "Turunen", "Salo", "Laitinen",
    "Tuominen", "Rantanen", "Karjalainen", "Jokinen", "Mattila", "Savolainen",
    "Lahtinen", "Ahonen", "Hiltunen", "Kallio", "Leinonen", "Vainio", "Miettinen",
    "Pelkonen", "Hyvönen", "Raatikainen", "Väisänen", "Lappalainen", "Toivonen", "Kokko",
    "Aaltonen", "Manninen"};

// Markus, Rasmus and Robin-like forms may stand in several pools; each list is independent, so a
// repeat across cultures is no conflict. Joonas + Tamm from this pair of lists is blocked.
constexpr sv estonian_first[] = {
    "Karl", "Kristjan", "Martin", "Mattias", "Henri", "Konstantin", "Joonas", "Rauno",
    "Siim", "Taavi", "Sander", "Markus", "Marten", "Rasmus", "Robert", "Kevin", "Ken",
    "Artur", "Erik", "Tanel", "Priit", "Indrek"};
// The õ of Põder is inside Latin-1 (C3 B5 becomes F5) and can be kept; for comparing it folds to
// O, giving PODER.
constexpr sv estonian_last[] = {
    "Tamm", "Saar", "Sepp", "Mägi", "Kask", "Kukk", "Rebane", "Ilves", "Pärn", "Koppel",
    "Luik", "Lepik", "Kallas", "Ots", "Vaher", "Kuusk", "Teder", "Kivi", "Mets", "Raud",
    "Lill", "Põder", "Kangur", "Järv", "Laur", "Toom"};

// Plain ASCII throughout both Latvian lists. Letters such as ā, ē and ņ lie outside Latin-1, so
// names that carry them, like Janis or Berzins, are spelled without the marks.
constexpr sv latvian_first[] = {
    "Arturs", "Janis", "Kristaps", "Roberts", "Davis", "Edgars", "Aleksandrs", "Andrejs",
    "Vladislavs", "Deniss", "Raimonds", "Valerijs", "Kaspars", "Marcis", "Ritvars",
    "Karlis", "Olegs", "Vitalijs", "Igors", "Antonijs", "Renars", "Gints"};
constexpr sv latvian_last[] = {
    "Berzins", "Kalnins", "Ozols", "Jansons", "Ozolins", "Liepins", "Krumins", "Balodis",
    "Eglitis", "Zarins", "Petersons", "Vitols", "Klavins", "Karklins", "Vanags", "Lapins",
    "Zvirbulis", "Tarasovs", "Laizans", "Zjuzins", "Visnakovs", "Silins", "Strods"};

// Also plain ASCII, since Lithuanian letters such as č, š and ž are outside Latin-1. Unlike the
// two other Baltic pools, which have the nordic looks, this one is given the eastern looks in the
// table below.
constexpr sv lithuanian_first[] = {
    "Tomas", "Darius", "Mantas", "Marius", "Edgaras", "Arvydas", "Deividas", "Vytautas",
    "Rokas", "Justas", "Lukas", "Gvidas", "Ernestas", "Donatas", "Paulius", "Saulius",
    "Linas", "Nerijus", "Egidijus", "Karolis", "Valdas", "Arturas", "Modestas", "Dovydas"};
constexpr sv lithuanian_last[] = {
    "Kazlauskas", "Jankauskas", "Petrauskas", "Stankevicius", "Vasiliauskas",
    "Zukauskas", "Butkus", "Paulauskas", "Urbonas", "Kavaliauskas", "Baranauskas",
    "Pocius", "Lukosius", "Mikalauskas", "Navickas", "Rimkus", "Simkus", "Vaitkus",
    "Zilinskas", "Grigaitis", "Cesnauskis", "Morinas", "Danilevicius", "Girdvainis",
    "Gedgaudas", "Novikovas", "Matulevicius", "Mikoliunas", "Dvalinskas"};

// Pawel and Lukasz must stay without the ł: it is encoded as C5 82, and to_latin1 accepts no lead
// byte but C2 and C3, so the true spelling would throw when the name is converted.
constexpr sv polish_first[] = {
    "Jakub", "Kamil", "Piotr", "Tomasz", "Pawel", "Michal", "Krzysztof", "Lukasz",
    "Marcin", "Mateusz", "Bartosz", "Adrian", "Karol", "Dawid", "Damian", "Szymon",
    "Wojciech", "Grzegorz", "Rafal", "Jan", "Filip", "Przemyslaw", "Sebastian", "Maciej",
    "Arkadiusz", "Artur", "Patryk", "Dominik", "Sylwester", "Radoslaw", "Kacper", "Oskar",
    "Jaroslaw", "Robert", "Igor", "Hubert"};
// The ó is the one Polish accented letter that fits Latin-1, so Wójcik and Król keep it while
// Wisniewski and Dabrowski lose their marks. Surnames in -ski are in the masculine form, to suit
// the first names above.
constexpr sv polish_last[] = {
    "Nowak", "Kowalski", "Wisniewski", "Wójcik", "Kowalczyk", "Kaminski", "Zielinski",
    "Szymanski", "Wozniak", "Dabrowski", "Kozlowski", "Jankowski", "Mazur",
    "Kwiatkowski", "Krawczyk", "Piotrowski", "Grabowski", "Nowakowski", "Pawlowski",
    "Michalski", "Nowicki", "Adamczyk", "Dudek", "Zajac", "Wieczorek", "Jablonski",
    "Król", "Majewski", "Olszewski", "Jaworski", "Wróbel", "Malinowski", "Pawlak",
    "Witkowski", "Walczak", "Stepien", "Górski", "Rutkowski", "Michalak", "Sikora",
    "Ostrowski", "Baran", "Duda", "Szewczyk", "Tomaszewski", "Pietrzak", "Marciniak",
    "Wróblewski", "Zalewski", "Jakubowski", "Jasinski", "Zawadzki", "Sadowski", "Bak",
    "Chmielewski", "Wlodarczyk", "Borkowski", "Czarnecki", "Sawicki", "Sokolowski",
    "Urbanski", "Kubiak", "Maciejewski", "Szczepanski", "Kucharski", "Wilk",
    "Kalinowski", "Lis", "Mazurek", "Wysocki", "Adamski", "Kazmierczak", "Wasilewski",
    "Sobczak", "Czerwinski", "Andrzejewski", "Cieslak", "Glowacki", "Zakrzewski",
    "Kolodziej", "Sikorski", "Krajewski", "Gajewski", "Szulc", "Szymczak", "Baranowski",
    "Laskowski", "Brzezinski", "Makowski", "Przybylski"};

// Culture has no Slovak value, and this pool carries Slovak forms such as Juraj and Marián beside
// the Czech ones. The long vowels á, í and ý are kept, while č, ř, š and ž are written plain,
// which gives mixed spellings such as Jirí.
constexpr sv czech_first[] = {
    "Jan", "Tomás", "Jakub", "Petr", "Martin", "Lukás", "Ondrej", "Pavel", "Michal",
    "David", "Adam", "Filip", "Vojtech", "Matej", "Marek", "Josef", "Jirí", "Jaroslav",
    "Václav", "Antonín", "Radek", "Zdenek", "Roman", "Tadeás", "Patrik", "Milan", "Peter",
    "Juraj", "Marián", "Lubomír", "Dusan", "Stanislav", "Ivan", "Róbert", "Vladimír",
    "Miroslav", "Samuel", "Dominik"};
// Horváth, Tóth, Nagy, Szabó, Varga and Molnár also stand in hungarian_last. Marek is both a first
// name and a surname here, so the same word can turn up in either half of a name.
constexpr sv czech_last[] = {
    "Novák", "Svoboda", "Novotný", "Dvorák", "Cerný", "Procházka", "Kucera", "Veselý",
    "Horák", "Nemec", "Pokorný", "Marek", "Pospísil", "Hájek", "Jelínek", "Král",
    "Ruzicka", "Benes", "Fiala", "Sedlácek", "Dolezal", "Zeman", "Kolár", "Navrátil",
    "Cermák", "Urban", "Vanek", "Blazek", "Kríz", "Kovár", "Bartos", "Vlcek", "Polák",
    "Musil", "Stastný", "Kopecký", "Holub", "Simek", "Konecný", "Malý", "Horváth",
    "Kovác", "Varga", "Tóth", "Nagy", "Baláz", "Szabó", "Molnár", "Lukác", "Hudák",
    "Kovácik", "Hrusovský", "Weiss", "Sesták", "Mak", "Duda", "Krejcí", "Bílek", "Sláma"};

// Gergö stands for a name with ő, which is outside Latin-1; ö is the nearest letter inside it.
// Surnames with ű are treated alike, as in Szücs and Hegedüs with ü. Folding turns these into O
// and U, so the choice does not affect comparing.
constexpr sv hungarian_first[] = {
    "Bence", "Máté", "Dávid", "Dániel", "Ádám", "Balázs", "Gábor", "Zoltán", "László",
    "Péter", "Tamás", "Attila", "Krisztián", "Roland", "Zsolt", "Norbert", "Szabolcs",
    "Levente", "Dominik", "Milán", "Barnabás", "Kristóf", "Márton", "Gergö", "Botond",
    "András", "Csaba", "Ferenc", "István", "Sándor", "Richárd", "Benedek"};
// Balogh and Balog, like Kiss and Kis, are separate surnames and fold to different strings. The
// blocked Botond Balogh therefore does not stop Botond Balog. Balázs, László and Sándor are first
// names as well.
constexpr sv hungarian_last[] = {
    "Nagy", "Kovács", "Tóth", "Szabó", "Horváth", "Varga", "Kiss", "Molnár", "Németh",
    "Farkas", "Balogh", "Papp", "Takács", "Juhász", "Lakatos", "Mészáros", "Oláh",
    "Simon", "Rácz", "Fekete", "Szilágyi", "Török", "Fehér", "Balázs", "Gál", "Kis",
    "Szücs", "Kocsis", "Orsós", "Pintér", "Fodor", "Szalai", "Sipos", "Magyar", "Lukács",
    "Gulyás", "Biró", "Király", "Katona", "László", "Jakab", "Bogdán", "Balog", "Sándor",
    "Boros", "Fazekas", "Kelemen", "Antal", "Orosz", "Somogyi", "Fülöp", "Veres", "Budai",
    "Vass", "Bakos", "Hegedüs", "Dudás", "Major", "Barta", "Vincze", "Hajdu", "Lengyel",
    "Szekeres", "Csonka", "Halász", "Vörös", "Dobos", "Pásztor"};

// The letters ă, ș and ț are outside Latin-1, which is why Razvan, Stefan and Ionut appear without
// marks. Entries in blocked_names may use either form as far as Latin-1 allows, but ș or ț there
// would throw.
constexpr sv romanian_first[] = {
    "Andrei", "Alexandru", "Mihai", "Ionut", "Cristian", "Florin", "Razvan", "Adrian",
    "Marius", "Bogdan", "Gabriel", "Vlad", "Ciprian", "Cosmin", "Claudiu", "Dan",
    "Daniel", "Dorin", "George", "Iulian", "Lucian", "Nicolae", "Ovidiu", "Radu",
    "Sergiu", "Sorin", "Stefan", "Tudor", "Valentin", "Victor", "Costin", "Denis",
    "Darius", "Eduard", "Octavian"};
// Radu, Mihai and Tudor are in both Romanian lists. The blocked check keeps the order of the two
// parts, so Stefan + Radu is caught, while a name with Radu in front is a different key.
constexpr sv romanian_last[] = {
    "Popescu", "Popa", "Pop", "Radu", "Ionescu", "Dumitru", "Stoica", "Stan", "Gheorghe",
    "Rusu", "Munteanu", "Matei", "Constantin", "Serban", "Marin", "Mihai", "Ciobanu",
    "Florea", "Dinu", "Tudor", "Barbu", "Nistor", "Preda", "Neagu", "Dobre", "Ene",
    "Lazar", "Moldovan", "Oprea", "Stanescu", "Manole", "Voicu", "Ilie", "Toma",
    "Grigore", "Paun", "Neagoe", "Ardeleanu", "Badea", "Balan", "Chiriac", "Cojocaru",
    "Diaconu", "Enache", "Georgescu", "Iordache", "Lupu", "Mocanu", "Niculescu",
    "Petrescu", "Sandu", "Vasile", "Zamfir", "Rotaru", "Ursu", "Bucur", "Cazacu"};

// Romanised from Cyrillic in one fixed way. The blocked check sees letters and not sounds, so
// Nikolay here and Nikolai in the Russian list count as different names.
constexpr sv bulgarian_first[] = {
    "Georgi", "Dimitar", "Ivan", "Nikolay", "Petar", "Stoyan", "Hristo", "Martin",
    "Aleksandar", "Todor", "Vasil", "Kiril", "Stanislav", "Radoslav", "Valentin",
    "Zdravko", "Plamen", "Emil", "Krasimir", "Yordan", "Boris", "Lyubomir", "Atanas",
    "Ventsislav", "Andrey", "Bozhidar", "Tsvetan"};
// Ivanov, Petrov, Popov and Pavlov are shared with the Russian list, as is the first name Georgi.
// The blocked list knows no cultures, so Georgi + Ivanov is refused from either pool.
constexpr sv bulgarian_last[] = {
    "Ivanov", "Georgiev", "Dimitrov", "Petrov", "Nikolov", "Hristov", "Stoyanov",
    "Todorov", "Iliev", "Vasilev", "Atanasov", "Petkov", "Angelov", "Kolev", "Yordanov",
    "Marinov", "Stefanov", "Popov", "Mihaylov", "Kostov", "Dimov", "Kirilov", "Pavlov",
    "Tsvetkov", "Zhelev", "Bozhinov", "Genchev", "Kostadinov", "Milanov", "Rusev",
    "Slavchev", "Ganchev"};

// Greek names in Latin transcription, in the everyday forms (Giorgos, Dimitris, Kostas). The
// blocked entries use the same forms; one written Dimitrios would not stop Dimitris.
constexpr sv greek_first[] = {
    "Giorgos", "Dimitris", "Nikos", "Kostas", "Giannis", "Vasilis", "Christos",
    "Panagiotis", "Thanasis", "Stelios", "Michalis", "Sotiris", "Alexandros", "Lazaros",
    "Manolis", "Petros", "Theodoros", "Charalampos", "Anastasios", "Andreas", "Fotis",
    "Pavlos", "Tasos", "Vangelis", "Spyros", "Stavros", "Kyriakos", "Leonidas", "Marios",
    "Antonis", "Savvas", "Loukas"};
constexpr sv greek_last[] = {
    "Papadopoulos", "Papadakis", "Georgiou", "Nikolaidis", "Dimitriou", "Konstantinou",
    "Ioannou", "Vasileiou", "Christodoulou", "Pappas", "Karagiannis", "Oikonomou",
    "Makris", "Alexiou", "Antoniou", "Athanasiou", "Michailidis", "Papageorgiou",
    "Anagnostou", "Stavrou", "Lazaridis", "Kyriakou", "Petridis", "Theodorou", "Galanis",
    "Sotiriou", "Mavridis", "Kontos", "Vlachos", "Giannakopoulos", "Karras", "Tsiolis",
    "Chatzis", "Zervas", "Panagiotou", "Markou", "Dimou", "Raptis", "Stamatis"};

// The Albanian letters ë and ç are both in Latin-1, so Arbër here and Kaçi and Muçaj below keep
// their proper spelling. They fold to ARBER, KACI and MUCAJ.
constexpr sv albanian_first[] = {
    "Arbër", "Ardian", "Armando", "Besart", "Blerim", "Bekim", "Endrit", "Ermir", "Erjon",
    "Flamur", "Fatos", "Gentian", "Ilir", "Klodian", "Kristjan", "Ledian", "Lorik",
    "Mergim", "Milot", "Odise", "Sokol", "Taulant", "Valon", "Vedat", "Visar", "Ylber",
    "Edon", "Leart", "Arlind", "Donis", "Amir", "Agon", "Dardan"};
constexpr sv albanian_last[] = {
    "Hoxha", "Krasniqi", "Gashi", "Berisha", "Shala", "Morina", "Kelmendi", "Hasani",
    "Kastrati", "Bytyqi", "Rama", "Dervishi", "Mehmeti", "Zeka", "Kryeziu", "Aliu",
    "Mema", "Lika", "Duka", "Kaçi", "Muçaj", "Gjoni", "Shehu", "Lleshi", "Prenga",
    "Kola", "Basha", "Doda", "Dushku", "Veseli", "Ismaili", "Abazi", "Hajdari", "Qorri"};

// One pool covers the whole region, with Slovene forms such as Nejc and Bosnian ones such as Mirza
// side by side. First name and surname are not tied to each other by anything in these lists, so
// mixed pairs are possible.
constexpr sv yugoslav_first[] = {
    "Marko", "Ivan", "Nikola", "Stefan", "Filip", "Petar", "Aleksandar", "Nemanja",
    "Dusan", "Milos", "Mario", "Josip", "Ante", "Mateo", "Dario", "Tomislav", "Domagoj",
    "Mislav", "Zoran", "Goran", "Dejan", "Darko", "Vladimir", "Milan", "Dragan", "Srdan",
    "Uros", "Lazar", "Veljko", "Vuk", "Andrija", "Ognjen", "Edin", "Haris", "Amar", "Emir",
    "Kenan", "Adnan", "Elvir", "Mirza", "Armin", "Sead", "Jasmin", "Enis", "Blaz", "Jan",
    "Rok", "Zan", "Jaka", "Nejc", "Andraz", "Kristijan", "Bojan", "Boban", "Luka", "Toni",
    "Igor"};
// The endings in -ic stand for -ić, which is outside Latin-1, as are č, š, ž and đ. The đ is
// written dj in Djordjevic but d in the first name Srdan; folding does not join these two
// spellings.
constexpr sv yugoslav_last[] = {
    "Petrovic", "Jovanovic", "Nikolic", "Markovic", "Djordjevic", "Stojanovic", "Ilic",
    "Stankovic", "Pavlovic", "Milosevic", "Popovic", "Zivkovic", "Savic", "Kovacevic",
    "Tomic", "Radovic", "Lukic", "Vukovic", "Ristic", "Maric", "Knezevic", "Babic",
    "Peric", "Horvat", "Juric", "Novak", "Pavic", "Saric", "Vidovic", "Bozic", "Begovic",
    "Hodzic", "Hadzic", "Mujic", "Delic", "Hasanovic", "Begic", "Omerovic", "Salihovic",
    "Husic", "Kurtic", "Mehmedovic", "Bajramovic", "Vranjes", "Marusic", "Trajkovski",
    "Nikolovski", "Stojanovski", "Ristovski", "Velkovski", "Zupan", "Krajnc", "Mlakar",
    "Vidmar", "Golob", "Kos", "Kranjc", "Zajc", "Potocnik", "Kralj", "Zibert", "Bizjak",
    "Grgic", "Vukic", "Mandic", "Sokolovic", "Radic", "Bilic", "Rajic", "Simunovic"};

// Transcription varies from name to name, with ks in Aleksandr and Maksim but x in Alexei. Blocked
// entries have to follow it letter by letter: Dmitri Tarasov is caught, whereas an entry spelled
// Dmitry would not catch it.
constexpr sv russian_first[] = {
    "Aleksandr", "Dmitri", "Sergei", "Andrei", "Alexei", "Ivan", "Maksim", "Nikolai",
    "Pavel", "Artem", "Denis", "Roman", "Igor", "Yuri", "Vladimir", "Mikhail", "Anton",
    "Kirill", "Ilya", "Oleg", "Evgeni", "Viktor", "Daniil", "Vadim", "Vyacheslav",
    "Stanislav", "Konstantin", "Fedor", "Georgi", "Timur", "Arseni", "Gleb"};
constexpr sv russian_last[] = {
    "Ivanov", "Smirnov", "Kuznetsov", "Popov", "Vasiliev", "Petrov", "Sokolov",
    "Mikhailov", "Novikov", "Fedorov", "Morozov", "Volkov", "Alekseev", "Lebedev",
    "Semenov", "Egorov", "Pavlov", "Kozlov", "Stepanov", "Nikolaev", "Orlov", "Andreev",
    "Makarov", "Nikitin", "Zakharov", "Zaitsev", "Soloviev", "Borisov", "Yakovlev",
    "Grigoriev", "Romanov", "Vorobiev", "Sergeev", "Frolov", "Belov", "Gusev", "Kiselev",
    "Ilyin", "Maksimov", "Polyakov", "Sorokin", "Vinogradov", "Kovalev", "Belyaev",
    "Tarasov", "Baranov", "Krylov", "Denisov", "Shcherbakov", "Kudryavtsev", "Gromov",
    "Tikhonov", "Bogdanov"};

// Transcribed from the Ukrainian forms, so Andriy, Serhiy and Mykola stand where the Russian list
// has Andrei, Sergei and Nikolai. Andriy + Shevchenko and Taras + Shevchenko are both blocked.
constexpr sv ukrainian_first[] = {
    "Andriy", "Oleksandr", "Serhiy", "Dmytro", "Mykola", "Viktor", "Vitaliy", "Yevhen",
    "Ivan", "Oleh", "Roman", "Ruslan", "Bohdan", "Taras", "Maksym", "Artem", "Vladyslav",
    "Denys", "Mykhailo", "Yaroslav", "Volodymyr", "Anatoliy", "Yuriy", "Heorhiy",
    "Illia", "Valeriy", "Vasyl", "Ihor", "Petro", "Stepan", "Nazar", "Kostiantyn"};
constexpr sv ukrainian_last[] = {
    "Shevchenko", "Kovalenko", "Bondarenko", "Tkachenko", "Kravchenko", "Oliynyk",
    "Shevchuk", "Kovalchuk", "Polishchuk", "Bondar", "Tkachuk", "Marchenko", "Moroz",
    "Melnyk", "Boyko", "Savchenko", "Lysenko", "Rudenko", "Petrenko", "Kozak",
    "Pavlenko", "Klymenko", "Vasylenko", "Karpenko", "Sydorenko", "Ponomarenko",
    "Levchenko", "Ostapenko", "Nazarenko", "Kuzmenko", "Hrytsenko", "Demchenko",
    "Honchar", "Kolesnyk", "Lytvyn", "Kravets", "Holovko", "Rybka", "Savchuk",
    "Hnatyuk", "Danylyuk", "Romanyuk", "Yurchenko", "Prykhodko"};

// Turkish is split by Latin-1: ü, ö and ç are kept, as in Hüseyin, Ömer and Selçuk, while ı, ş, ğ
// and the dotted capital İ become i, s, g and I, as in Baris, Oguzhan and Irfan.
constexpr sv turkish_first[] = {
    "Mehmet", "Mustafa", "Ahmet", "Ali", "Hüseyin", "Hasan", "Murat", "Emre", "Burak",
    "Cenk", "Ozan", "Volkan", "Serkan", "Hakan", "Arda", "Kerem", "Cengiz", "Ömer",
    "Yusuf", "Okan", "Caner", "Kaan", "Berk", "Oguzhan", "Umut", "Deniz", "Baris", "Tolga",
    "Onur", "Sinan", "Selçuk", "Alper", "Orkun", "Irfan", "Mert", "Ferdi", "Halil",
    "Semih", "Eren", "Tarik", "Yunus", "Salih", "Enes", "Efe", "Ismail", "Kadir"};
// Kiliç shows both rules in one word, with a plain i for ı and a real ç. Very short surnames such
// as Can and Er are complete entries; Emre + Can and Irfan + Can are blocked pairs.
constexpr sv turkish_last[] = {
    "Yilmaz", "Kaya", "Demir", "Sahin", "Çelik", "Yildiz", "Yildirim", "Öztürk", "Aydin",
    "Özdemir", "Arslan", "Dogan", "Kiliç", "Aslan", "Çetin", "Kara", "Koç", "Kurt",
    "Özkan", "Simsek", "Polat", "Özcan", "Korkmaz", "Çakir", "Yavuz", "Can", "Acar", "Sen",
    "Aktas", "Güler", "Bozkurt", "Keskin", "Ünal", "Tekin", "Karaca", "Günes", "Altun",
    "Turan", "Toprak", "Uçar", "Kaplan", "Tas", "Bulut", "Erdem", "Aksoy", "Kalkan",
    "Çiftçi", "Gök", "Durmaz", "Er", "Duman", "Avci", "Uysal", "Ekinci", "Tunç", "Sari"};

constexpr sv georgian_first[] = {
    "Giorgi", "Levan", "Davit", "Nika", "Luka", "Otar", "Zurab", "Lasha", "Irakli",
    "Guram", "Valeri", "Jaba", "Saba", "Budu", "Tornike", "Beka", "Vako", "Mamuka",
    "Anzor", "Sandro", "Gela"};
// The Georgian entries of blocked_names, such as Levan Kobiashvili, use surnames that are not in
// this list. They start to matter as soon as one of those surnames is added here.
constexpr sv georgian_last[] = {
    "Beridze", "Kapanadze", "Gelashvili", "Maisuradze", "Giorgadze", "Lomidze",
    "Tsiklauri", "Kiknadze", "Chkheidze", "Lobjanidze", "Kvilitaia", "Zivzivadze",
    "Tsitaishvili", "Chakvetadze", "Qazaishvili", "Gvilia", "Demetradze", "Khizanishvili",
    "Jikia", "Sulaberidze", "Gogia", "Shengelia", "Japaridze", "Nadiradze", "Bolkvadze",
    "Abuladze", "Tsereteli"};

constexpr sv armenian_first[] = {
    "Aram", "Armen", "Arman", "Artur", "Artak", "Gor", "Hovhannes", "Karen", "Levon",
    "Narek", "Tigran", "Vahagn", "Vardan", "Sargis", "Hayk", "Edgar", "Gevorg", "Davit",
    "Erik", "Zhirayr", "Arsen", "Ruben"};
constexpr sv armenian_last[] = {
    "Hovhannisyan", "Petrosyan", "Sargsyan", "Harutyunyan", "Grigoryan", "Khachatryan",
    "Hakobyan", "Vardanyan", "Karapetyan", "Gevorgyan", "Avetisyan", "Ghazaryan",
    "Mkrtchyan", "Poghosyan", "Babayan", "Manucharyan", "Ghukasyan", "Aghasyan",
    "Arakelyan", "Voskanyan", "Zakaryan", "Simonyan", "Galstyan", "Melkonyan",
    "Arzumanyan", "Mkoyan"};

// Covers Central Asia and Azerbaijan, and also holds a few Mongolian names such as Temuulen and
// Bat-Erdene. The hyphen survives conversion to Latin-1 and capitals, but folding removes it:
// BATERDENE.
constexpr sv turkic_first[] = {
    "Rustam", "Timur", "Eldor", "Jasur", "Otabek", "Sardor", "Sherzod", "Bakhtiyor",
    "Islom", "Abbos", "Dostonbek", "Azizbek", "Ruslan", "Nurlan", "Yerlan", "Baurzhan",
    "Islambek", "Askhat", "Daniyar", "Azat", "Arslan", "Aydar", "Maksat", "Kairat",
    "Mahir", "Ramil", "Elvin", "Emin", "Orkhan", "Rahid", "Tural", "Vugar", "Anar",
    "Aslan", "Murad", "Bat-Erdene", "Temuulen"};
constexpr sv turkic_last[] = {
    "Aliyev", "Mammadov", "Huseynov", "Hasanov", "Guliyev", "Ismayilov", "Abdullayev",
    "Rahimov", "Karimov", "Nazarov", "Yusupov", "Tursunov", "Khasanov", "Sultanov",
    "Ergashev", "Toshpulatov", "Rakhimov", "Akhmedov", "Nurmatov", "Mirzaev",
    "Zhaksylykov", "Nurgaliev", "Suyumbayev", "Abdrakhmanov", "Seitkali", "Kenzhebek",
    "Musaev", "Amanov", "Orazov", "Gurbanov", "Annayev", "Batmunkh", "Ganbold",
    "Bekmurzaev", "Omarov"};

// Ben is a first name here and also the start of the surname Ben-David. Because folding removes
// the gap and the hyphen, a blocked entry matches on the joined letters alone, as TALBENHAIM does
// for Tal Ben-Haim.
constexpr sv israeli_first[] = {
    "Eran", "Yossi", "Omer", "Eyal", "Tal", "Dor", "Manor", "Liel", "Eli", "Dan", "Ofir",
    "Ben", "Gadi", "Itay", "Idan", "Nir", "Roi", "Avi", "Amit", "Yonatan", "Daniel", "Gil",
    "Raz", "Noam", "Ido"};
constexpr sv israeli_last[] = {
    "Cohen", "Levi", "Mizrahi", "Peretz", "Biton", "Dahan", "Avraham", "Friedman",
    "Katz", "Azoulay", "Ohana", "Shapira", "Malka", "Golan", "Amar", "Ben-David",
    "Elbaz", "Gabay", "Haddad", "Vaknin", "Hazan", "Yosef", "Abukasis", "Saban",
    "Turgeman", "Tibi", "Sahar", "Barda", "Shalom"};

// Each row holds views of two lists plus the looks, not copies of the names, so the lists must
// keep static storage. First names go before surnames; both members have the same type, so a
// swapped row would still compile. Rows are matched with eastern_cultures by position.
constexpr NamePool eastern_pools[] = {
    {finnish_first, finnish_last, looks::nordic},
    {estonian_first, estonian_last, looks::nordic},
    {latvian_first, latvian_last, looks::nordic},
    {lithuanian_first, lithuanian_last, looks::eastern},
    {polish_first, polish_last, looks::eastern},
    {czech_first, czech_last, looks::eastern},
    {hungarian_first, hungarian_last, looks::eastern},
    {romanian_first, romanian_last, looks::eastern},
    {bulgarian_first, bulgarian_last, looks::eastern},
    {greek_first, greek_last, looks::mediterranean},
    {albanian_first, albanian_last, looks::mediterranean},
    {yugoslav_first, yugoslav_last, looks::eastern},
    {russian_first, russian_last, looks::eastern},
    {ukrainian_first, ukrainian_last, looks::eastern},
    {turkish_first, turkish_last, looks::levantine},
    {georgian_first, georgian_last, looks::levantine},
    {armenian_first, armenian_last, looks::levantine},
    {turkic_first, turkic_last, looks::levantine},
    {israeli_first, israeli_last, looks::mediterranean},
};

// Entry i names the culture of row i in eastern_pools: polish is number 4 in both, greek number 9.
// A new culture needs its line at the same place in each table.
constexpr Culture eastern_cultures[] = {
    Culture::finnish, Culture::estonian, Culture::latvian, Culture::lithuanian,
    Culture::polish, Culture::czech, Culture::hungarian, Culture::romanian,
    Culture::bulgarian, Culture::greek, Culture::albanian, Culture::yugoslav,
    Culture::russian, Culture::ukrainian, Culture::turkish, Culture::georgian,
    Culture::armenian, Culture::turkic, Culture::israeli,
};
// Catches a row added to one table alone. It compares lengths, not meaning, so two rows in the
// wrong order still pass and would hand out the wrong names.
static_assert(std::size(eastern_pools) == std::size(eastern_cultures));

}  // namespace

// A culture of another region, such as Culture::japanese, gives a null pointer, which name_pool
// takes as the sign to ask the next region. A non-null result points into a static table and stays
// valid for the whole run, so name_pool can return it as a reference.
const NamePool* east_europe_pool(Culture c)
{
    // A linear search is enough for 19 rows, and it frees the table from the numeric values of
    // Culture: enumerators can be inserted or moved without touching this function.
    for (size_t i = 0; i < std::size(eastern_cultures); ++i)
        if (eastern_cultures[i] == c)
            return &eastern_pools[i];
    return nullptr;
}

}  // namespace datagen
