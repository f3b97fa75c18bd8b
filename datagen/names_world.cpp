// Name pools of the Americas, Africa, the Middle East, Asia and Oceania.
// Names from scripts outside Latin-1 are given in their usual Latin
// spelling; East Asian players carry the given name first.
#include "datagen/names.h"
#include "datagen/names_looks.h"

namespace datagen {

namespace {

using sv = std::string_view;

// The literals live for the whole run, so a view into them cannot dangle. The array takes its
// length from its initialiser, so adding or dropping a name needs no change elsewhere. "Jhon" and
// "Yerson" are real spellings in Spanish America, not slips to be corrected.
constexpr sv hispanic_first[] = {
    "Juan", "José", "Luis", "Carlos", "Jorge", "Miguel", "Diego", "Andrés", "Sebastián",
    "Matías", "Nicolás", "Santiago", "Facundo", "Gonzalo", "Martín", "Lucas", "Franco",
    "Joaquín", "Agustín", "Emiliano", "Cristian", "Brian", "Kevin", "Jonathan", "Alexis",
    "Edison", "Jhon", "Wilmer", "Yerson", "Héctor", "Óscar", "Raúl", "Ricardo",
    "Fernando", "Rodrigo", "Maximiliano", "Ezequiel", "Leandro", "Germán", "Hernán",
    "Mauricio", "Esteban", "Julián", "Tomás", "Bruno", "Ignacio", "Felipe", "Jairo"};
// A string_view counts bytes, not letters: in UTF-8 "Núñez" has five letters but a size() of 7, as
// ú and ñ take two bytes each. Code that pads or cuts names by size() has to allow for that.
constexpr sv hispanic_last[] = {
    "González", "Rodríguez", "Gómez", "Fernández", "López", "Díaz", "Martínez", "Pérez",
    "García", "Sánchez", "Romero", "Sosa", "Álvarez", "Torres", "Ruiz", "Ramírez",
    "Flores", "Benítez", "Acosta", "Medina", "Herrera", "Suárez", "Aguirre", "Giménez",
    "Gutiérrez", "Pereyra", "Rojas", "Molina", "Castro", "Ortiz", "Silva", "Núñez", "Luna",
    "Juárez", "Cabrera", "Ríos", "Ferreyra", "Godoy", "Morales", "Domínguez", "Moreno",
    "Peralta", "Vega", "Carrizo", "Quiroga", "Paz", "Vera", "Cardozo", "Ledesma",
    "Villalba", "Ojeda", "Figueroa", "Campos", "Arias", "Correa", "Mendoza", "Vargas",
    "Castillo", "Chávez", "Salazar", "Espinoza", "Cortés", "Guzmán", "Reyes", "Cruz",
    "Montoya", "Valencia", "Mosquera", "Zapata", "Palacios", "Quintero", "Bravo",
    "Fuentes", "Navarro", "Zúñiga", "Salinas", "Cáceres", "Ayala", "Villagra", "Bustos",
    "Olmedo", "Lezcano", "Ramos", "Valdez", "Pineda", "Mejía", "Hurtado", "Cedeño",
    "Arroyo", "Quiñónez", "Angulo", "Alvarado", "Solís", "Barrios", "Ibarra", "Sandoval"};

// Brazilian spelling is kept apart from the European Portuguese used in the lusophone lists.
// "Júnior" stands here as a given name in its own right, not as a suffix after a last name.
constexpr sv brazilian_first[] = {
    "Lucas", "Gabriel", "Matheus", "Pedro", "Rafael", "Gustavo", "Felipe", "Bruno",
    "Thiago", "Vinícius", "Rodrigo", "Leonardo", "Diego", "Guilherme", "Eduardo",
    "Daniel", "João", "Caio", "Igor", "Vitor", "Renan", "Douglas", "Wellington",
    "Anderson", "Everton", "Wesley", "Luan", "Júnior", "Fábio", "Marcelo", "Marcos",
    "Danilo", "Fernando", "Henrique", "Murilo", "Otávio", "Rômulo", "Jefferson", "Cássio",
    "Robson", "Emerson", "Maicon", "Cleiton", "Jádson", "Alan", "Ítalo", "Yuri", "Arthur"};
// "Silva", "Campos" and "Castro" are in the Spanish-American list as well. The lists share no
// storage, so changing a name here leaves the other pool as it was.
constexpr sv brazilian_last[] = {
    "Silva", "Santos", "Oliveira", "Souza", "Lima", "Pereira", "Ferreira", "Costa",
    "Rodrigues", "Almeida", "Nascimento", "Alves", "Carvalho", "Araújo", "Ribeiro",
    "Gomes", "Martins", "Rocha", "Barbosa", "Correia", "Cardoso", "Teixeira", "Mendes",
    "Moreira", "Batista", "Freitas", "Barros", "Campos", "Dias", "Monteiro", "Nunes",
    "Vieira", "Moura", "Machado", "Cavalcanti", "Pinheiro", "Fonseca", "Tavares",
    "Xavier", "Andrade", "Brito", "Cunha", "Farias", "Lopes", "Medeiros", "Sales",
    "Siqueira", "Prado", "Aguiar", "Bezerra", "Castro", "Leite", "Macedo", "Queiroz",
    "Rezende", "Sampaio", "Toledo", "Viana", "Peixoto", "Amorim"};

// These 30 given names with the 38 last names below allow 30 * 38 = 1140 different full names.
// "António" carries the European accent, where Brazilian use would write "Antônio".
constexpr sv lusophone_first[] = {
    "Manuel", "João", "Pedro", "Carlos", "António", "Paulo", "Mateus", "Gelson", "Djalma",
    "Nelson", "Edson", "Wilson", "Jorge", "Mário", "Fredy", "Bruno", "Ary", "Júlio",
    "Lúcio", "Domingos", "Clésio", "Geraldo", "Helder", "Estêvão", "Jacinto", "Simão",
    "Ivanilson", "Kenny", "Zeca", "Lourenço"};
// "dos Santos" and "da Graça" begin with a small letter and contain a space. Code that capitalises
// last names, or takes the last word as the whole name, would spoil them. "Sousa" is the
// Portuguese form of the Brazilian "Souza".
constexpr sv lusophone_last[] = {
    "dos Santos", "Fernandes", "Tavares", "Lopes", "Semedo", "Gomes", "Mendes", "Monteiro",
    "Sousa", "Borges", "Rocha", "Varela", "Cabral", "Fortes", "Almeida", "Cardoso",
    "Mussa", "Mabiala", "Kiala", "Ngola", "Kapita", "Chissano", "Matavele", "Cumbe",
    "Mondlane", "Nhaca", "Sitoe", "Djaló", "Embaló", "Sanhá", "Baldé", "Pina", "Furtado",
    "Andrade", "Barros", "da Graça", "Nhantumbo", "Mucanga"};

// The list mixes Gulf names such as "Nawaf" and "Turki" with Egyptian ones such as "Amr". Nothing
// ties a given name to a matching last name, so "Amr Al-Otaibi" is a possible pair.
constexpr sv arabic_first[] = {
    "Mohamed", "Ahmed", "Mahmoud", "Omar", "Ali", "Hassan", "Hussein", "Khaled",
    "Mostafa", "Ibrahim", "Youssef", "Abdullah", "Abdulrahman", "Fahad", "Salem", "Saad",
    "Nasser", "Sultan", "Faisal", "Hamad", "Majed", "Yasser", "Tarek", "Amr", "Karim",
    "Hamza", "Ziad", "Walid", "Bassam", "Rami", "Sami", "Fadi", "Tamer", "Hazem", "Osama",
    "Saleh", "Mansour", "Rashed", "Jassim", "Mubarak", "Abdulaziz", "Nawaf", "Turki",
    "Bader", "Adel", "Hisham", "Ayman", "Ashraf", "Mazen", "Anas"};
// Several strings, among them "Hassan", "Mansour", "Nasser" and "Saleh", are also in the
// given-name list. The data alone therefore does not rule out "Hassan Hassan"; code that wants two
// different parts must compare them. The article is joined by a hyphen here, while the Maghreb
// list writes it with a space.
constexpr sv arabic_last[] = {
    "Al-Shehri", "Al-Dawsari", "Al-Ghamdi", "Al-Qahtani", "Al-Otaibi", "Al-Harbi",
    "Al-Zahrani", "Al-Mutairi", "Al-Shammari", "Al-Anazi", "Al-Amri", "Al-Malki",
    "Al-Hajri", "Al-Kuwari", "Al-Marri", "Al-Sulaiti", "Al-Hammadi", "Al-Mansoori",
    "Al-Kaabi", "Al-Dhaheri", "Al-Shamsi", "Al-Naqbi", "Al-Balushi", "Al-Hosni",
    "Al-Jabri", "Hassan", "Abdelaziz", "El-Sayed", "Mansour", "Fathy", "Ashour", "Gaber",
    "Hamdy", "Kamal", "Fawzy", "Shawky", "Soliman", "Zaki", "Ragab", "Farouk", "Saber",
    "Nabil", "Mostafa", "Hamed", "Abdallah", "Haddad", "Khalil", "Nasser", "Saleh",
    "Yousef", "Jaber", "Kareem", "Hamdan", "Rashid", "Aziz", "Darwish", "Mahmoud",
    "Younis", "Kadhim", "Jassim", "Hadi", "Karim", "Al-Ansari", "Al-Saadi"};

// French-style spellings set this list apart from the arabic one. "Yassine" and "Yacine", like
// "Sofiane" and "Soufiane", are variants of one name but different strings, so a check for equal
// strings keeps both.
constexpr sv maghrebi_first[] = {
    "Youssef", "Hakim", "Sofiane", "Yassine", "Nabil", "Karim", "Mehdi", "Amine", "Bilal",
    "Ayoub", "Hamza", "Ilias", "Ismaël", "Walid", "Rachid", "Nordin", "Zakaria", "Anass",
    "Mourad", "Abdelkader", "Djamel", "Rafik", "Islam", "Ramy", "Yacine", "Fares", "Aïssa",
    "Ahmed", "Mohamed", "Oussama", "Ali", "Seifeddine", "Ghaylen", "Aymen", "Montassar",
    "Taha", "Soufiane", "Azzedine", "Mustapha", "Abdelhak", "Reda", "Adam", "Imad"};
// Last names of two words, such as "El Amrani", "Ben Youssef" and "Ould Ahmed", are single
// entries. Splitting a joined full name at its last space would turn "Ali Ben Youssef" into "Ali
// Ben" and "Youssef".
constexpr sv maghrebi_last[] = {
    "Benali", "Bensaïd", "Belkacem", "Bouzid", "Boudiaf", "Mansouri", "Haddadi",
    "Kaddouri", "Cherif", "Zerrouki", "Halliche", "El Amrani", "El Idrissi", "Bennani",
    "Tazi", "Alaoui", "Berrada", "Chraibi", "Lahlou", "Ouazzani", "Benjelloun", "Dari",
    "El Ouafi", "Hajji", "Ben Youssef", "Jaziri", "Chaalali", "Ben Romdhane", "Trabelsi",
    "Jebali", "Gharbi", "Dridi", "Hamdi", "Mejri", "Chaouachi", "Jomaa", "Ayari",
    "Ouertani", "Bouazizi", "Khaoui", "Touati", "Belhadj", "Ould Ahmed", "Ould Mohamed",
    "Meziane", "Saadi", "Hamrouni", "Belkadi", "Ziani", "Larbi"};

// Spellings follow Persian use: "Hossein" and "Mohammad" here, "Hussein" and "Mohamed" in the
// arabic list. Copying names from one list to the other would blur the two pools.
constexpr sv persian_first[] = {
    "Ali", "Mehdi", "Reza", "Mohammad", "Hossein", "Ehsan", "Saeed", "Masoud", "Milad",
    "Morteza", "Karim", "Omid", "Saman", "Vahid", "Alireza", "Ramin", "Ahmad", "Javad",
    "Farshid", "Hamid", "Payam", "Arash", "Kaveh", "Amir", "Majid", "Shahab", "Pejman",
    "Roozbeh", "Farhad", "Siavash", "Behnam"};
// Although the names are kept separate, this pool shares looks::levantine with the arabic and
// maghrebi ones: skin weights 10 light, 45 tan and 45 brown, hair 85 black and 15 brown. Retuning
// those weights for one of the three changes the other two as well.
constexpr sv persian_last[] = {
    "Rezaei", "Hosseini", "Mohammadi", "Ahmadi", "Karimi", "Moradi", "Jafari", "Rahimi",
    "Ghorbani", "Hashemi", "Sadeghi", "Kazemi", "Mousavi", "Ebrahimi", "Heidari",
    "Nazari", "Abbasi", "Shirazi", "Tabrizi", "Amiri", "Safari", "Rostami", "Nouri",
    "Zarei", "Asadi", "Bagheri", "Kamali", "Hajipour", "Norouzi", "Soltani", "Farahani",
    "Ansari", "Khalili", "Azizi", "Habibi", "Rahmani", "Kiani", "Nikpour"};

// Nigerian, Ghanaian and Gambian given names share one list, with no mark of the country. A pair
// such as "Kwame Okafor", half Ghanaian and half Nigerian, is therefore possible.
constexpr sv west_african_first[] = {
    "Emmanuel", "Samuel", "Joseph", "Daniel", "Victor", "Michael", "John", "Peter",
    "Kelechi", "Chidi", "Chinedu", "Obinna", "Ikechukwu", "Uche", "Tunde", "Ayo",
    "Segun", "Wale", "Femi", "Kunle", "Yusuf", "Ahmed", "Kwame", "Kofi", "Kwabena", "Yaw",
    "Kwasi", "Kojo", "Kwadwo", "Ebenezer", "Isaac", "Richmond", "Godfred", "Prince",
    "Bernard", "Eric", "Francis", "Mohammed", "Abdul", "Musa", "Ibrahim", "Alhaji",
    "Lamin", "Ebrima", "Omar", "Chukwuemeka", "Tobi", "Seun"};
// English-style spellings belong here and their French-style counterparts in the franco_african
// list: "Kamara" against "Camara", "Jallow" against "Diallo", "Touray" against "Touré". "Ibrahim"
// and "Yusuf" are given names in this pool too, so both parts of a name can be equal.
constexpr sv west_african_last[] = {
    "Okafor", "Okonkwo", "Eze", "Nwosu", "Obi", "Chukwu", "Okeke", "Nwankwo", "Onyeka",
    "Ogbonna", "Adeyemi", "Adebayo", "Ogunleye", "Balogun", "Olawale", "Akinola",
    "Bello", "Abdullahi", "Lawal", "Sani", "Usman", "Yusuf", "Ibrahim", "Aliyu", "Mensah",
    "Owusu", "Boateng", "Asante", "Osei", "Agyeman", "Appiah", "Amoah", "Ofori", "Addo",
    "Darko", "Adjei", "Quaye", "Tetteh", "Opoku", "Acheampong", "Kyei", "Sarpong",
    "Danso", "Frimpong", "Ansah", "Kamara", "Conteh", "Sesay", "Bangura", "Koroma",
    "Kargbo", "Turay", "Jalloh", "Doe", "Kollie", "Flomo", "Jallow", "Ceesay", "Darboe",
    "Sanneh", "Touray", "Manneh", "Ekwueme", "Oyelaran"};

// The range is wider than West Africa: "Faneva" and "Tojo" are Malagasy. They sit in the same list
// as "Moussa" or "Cheikh" and can meet a last name from another country.
constexpr sv franco_african_first[] = {
    "Moussa", "Ibrahima", "Mamadou", "Abdoulaye", "Cheikh", "Ousmane", "Amadou",
    "Souleymane", "Boubacar", "Idrissa", "Lamine", "Modou", "Pape", "Aliou", "Bakary",
    "Seydou", "Youssouf", "Adama", "Drissa", "Salif", "Yacouba", "Issa", "Karim", "Serge",
    "Franck", "Didier", "Jean", "Eric", "Arnaud", "Patrick", "Christian", "Wilfried",
    "Hervé", "Guy", "Junior", "Landry", "Aristide", "Fabrice", "Cédric", "Stéphane",
    "Samuel", "Jacques", "Achille", "Joël", "Gaël", "Vincent", "Olivier", "Alain",
    "Faneva", "Tojo"};
// Lengths run from two letters, "Ba" and "Sy", to thirteen, "Randrianasolo", so a minimum length
// or a narrow column would hurt real entries. The apostrophe in "N'Guessan" is part of the name,
// which matters where names are written out between single quotes.
constexpr sv franco_african_last[] = {
    "Diallo", "Traoré", "Koné", "Camara", "Coulibaly", "Diarra", "Touré", "Cissé", "Sow",
    "Ba", "Ndiaye", "Diop", "Fall", "Faye", "Sarr", "Gueye", "Seck", "Mbaye", "Sy",
    "Kouyaté", "Sissoko", "Keita", "Konaté", "Dembélé", "Doumbia", "Sangaré", "Bamba",
    "Kouassi", "Yao", "Kouamé", "N'Guessan", "Koffi", "Zadi", "Gnagnon", "Ouattara",
    "Sanogo", "Ouédraogo", "Kaboré", "Zongo", "Compaoré", "Tapsoba", "Nikiema", "Mbarga",
    "Mbida", "Ngando", "Eyong", "Atangana", "Abega", "Essomba", "Mvogo", "Ngono", "Bikey",
    "Ndoumbe", "Bongo", "Moussavou", "Nzé", "Ondo", "Mayombo", "Mabiala", "Nsimba",
    "Makiadi", "Kabangu", "Mukendi", "Kalala", "Tshibola", "Ilunga", "Mputu", "Kasongo",
    "Mulumba", "Agbo", "Amoussou", "Houngbo", "Adjovi", "Agbodji", "Randrianasolo",
    "Rakotomalala", "Rasoanaivo", "Andriamahefa", "Mahamadou", "Issoufou", "Garba",
    "Abakar", "Mahamat", "Niyonzima", "Nshimiyimana", "Habimana", "Uwimana"};

// Despite its name the list reaches southern Africa: "Tendai" and "Farai" are Shona, "Sipho" and
// "Themba" Zulu, "Thabo" and "Teboho" Sotho. A player from the south can thus be served by this
// pool as well.
constexpr sv east_african_first[] = {
    "Joseph", "Patrick", "Emmanuel", "Brian", "Kennedy", "Dennis", "Collins", "Michael",
    "Victor", "Eric", "Godfrey", "Tafadzwa", "Tendai", "Tatenda", "Kudakwashe", "Farai",
    "Tinashe", "Blessing", "Knowledge", "Thulani", "Sipho", "Themba", "Bongani",
    "Siyabonga", "Lebogang", "Thabo", "Teboho", "Kagiso", "Mpho", "Tshepo", "Katlego",
    "Lesedi", "Mandla", "Sibusiso", "Musa", "Juma", "Rashid", "Hamisi", "Baraka",
    "Ibrahim", "Isaac", "Moses", "Ronald", "Fred", "Allan", "Lazarous", "Enock",
    "Kelvin", "Gift", "Charles", "Geoffrey", "Sadiki"};
// Kenyan names such as "Otieno" stand beside southern ones such as "Dlamini" and "Moyo", with no
// grouping that code could use. "Juma" is in both lists of this pool.
constexpr sv east_african_last[] = {
    "Otieno", "Odhiambo", "Ochieng", "Omondi", "Mwangi", "Kamau", "Njoroge", "Kariuki",
    "Mutua", "Wekesa", "Juma", "Hassan", "Mohamed", "Msuva", "Kapombe", "Mkude",
    "Kibwana", "Ssewankambo", "Mukasa", "Okello", "Lubega", "Kizito", "Nsubuga",
    "Mugisha", "Banda", "Phiri", "Mwale", "Zulu", "Tembo", "Mulenga", "Chanda", "Mbewe",
    "Kangwa", "Mutale", "Chirwa", "Ngoma", "Moyo", "Ncube", "Dube", "Sibanda", "Ndlovu",
    "Nyathi", "Mhlanga", "Chikwanha", "Mahachi", "Nkosi", "Dlamini", "Khumalo",
    "Mokoena", "Mthembu", "Mahlangu", "Molefe", "Nkomo", "Sithole", "Maluleke", "Modise",
    "Masilela", "Mabunda", "Kekana", "Seema", "Lekgwathi", "Baloyi", "Mathebula",
    "Shivambu", "Hlongwane", "Moloi", "Ketlogetswe", "Selolwane", "Mohapi", "Mokhothu",
    "Shipanga", "Katjiukua", "Hotto", "Deng", "Garang", "Lado"};

// With 24 given names and 30 last names this pool allows 24 * 30 = 720 full names, so repeats turn
// up sooner in a large squad base than with the bigger pools.
constexpr sv horn_first[] = {
    "Abebe", "Getaneh", "Shimelis", "Gatoch", "Dawit", "Yonas", "Tesfaye", "Amanuel",
    "Biniam", "Fikru", "Henok", "Kidus", "Mesfin", "Surafel", "Yared", "Abdulkadir",
    "Mohamed", "Ahmed", "Abdi", "Hassan", "Omar", "Yusuf", "Bereket", "Natnael"};
// In Ethiopia and Somalia the second name is usually the father's given name, not a family name.
// That is why "Tesfaye" and "Abdi" rightly stand in both lists.
constexpr sv horn_last[] = {
    "Kebede", "Tadesse", "Bekele", "Haile", "Girma", "Alemu", "Tesfaye", "Mengistu",
    "Wolde", "Desta", "Gebre", "Abera", "Mekonnen", "Tilahun", "Assefa", "Worku",
    "Yilma", "Negash", "Ali", "Farah", "Abdi", "Warsame", "Hussein", "Osman", "Aden",
    "Jama", "Hirsi", "Dahir", "Tekle", "Berhane"};

// Long vowels are written without a macron, since ō and ū lie outside Latin-1: "Yuto" and "Shogo"
// are complete as they stand. "Ko" is a whole name, not a fragment.
constexpr sv japanese_first[] = {
    "Takumi", "Daichi", "Hiroki", "Yuto", "Takehiro", "Shogo", "Ko", "Junya", "Yuki",
    "Kento", "Sho", "Keisuke", "Makoto", "Genki", "Yoshinori", "Naoki", "Takashi",
    "Kazuki", "Ryota", "Shota", "Taiki", "Kota", "Yuya", "Hayato", "Haruto", "Sota",
    "Riku", "Kaito", "Yusuke", "Tomoya", "Masato", "Kenta", "Tatsuya", "Ren", "Itsuki",
    "Hinata", "Soma", "Yamato"};
// "Ono" and "Ohno" are two different family names; the h marks the long vowel that the plain
// spelling drops. Making them uniform would give the list a duplicate.
constexpr sv japanese_last[] = {
    "Sato", "Suzuki", "Takahashi", "Tanaka", "Watanabe", "Ito", "Yamamoto", "Nakamura",
    "Kobayashi", "Kato", "Yoshida", "Yamada", "Sasaki", "Yamaguchi", "Matsumoto",
    "Inoue", "Kimura", "Hayashi", "Shimizu", "Yamazaki", "Mori", "Abe", "Ikeda",
    "Hashimoto", "Ishikawa", "Ogawa", "Okada", "Goto", "Hasegawa", "Murakami", "Kondo",
    "Ishii", "Saito", "Sakamoto", "Endo", "Aoki", "Fujita", "Nishimura", "Fukuda", "Ota",
    "Miura", "Fujii", "Okamoto", "Matsuda", "Nakagawa", "Nakano", "Harada", "Ono",
    "Tamura", "Takeuchi", "Kaneko", "Wada", "Nakayama", "Ishida", "Ueda", "Morita",
    "Hara", "Shibata", "Sakai", "Kudo", "Yokoyama", "Miyazaki", "Miyamoto", "Uchida",
    "Takagi", "Ando", "Taniguchi", "Ohno", "Maruyama", "Imai", "Takada", "Fujiwara",
    "Takeda", "Murata", "Ueno", "Sugiyama", "Masuda", "Sugawara", "Hirano", "Otsuka",
    "Chiba", "Matsui", "Iwasaki", "Sakurai", "Kinoshita", "Noguchi", "Matsuo", "Nomura",
    "Kikuchi", "Sano", "Onishi", "Sugimoto", "Arai"};

// Each entry is one given name of two syllables, joined by a hyphen with a small letter after it.
// Capitalising after every hyphen would turn "Min-ho" into "Min-Ho".
constexpr sv korean_first[] = {
    "Woo-young", "Jae-sung", "Seung-ho", "Hyun-woo", "Young-gwon", "Tae-hwan", "Jin-su",
    "Chang-hoon", "Seung-woo", "Dong-won", "Joo-ho", "Kyung-won", "Jun-ho", "Ji-hoon",
    "Sang-ho", "Min-ho", "Jae-won", "Hyun-jun", "Dong-hyun", "Young-woo", "Seung-min",
    "Tae-yang", "Ho-jin", "Jin-woo", "Do-hyun", "Sung-min", "Jae-hyun", "Min-kyu",
    "Hyeon-seok", "Ji-sub", "Yong-jae", "Kwang-il", "Chol-jin", "Song-hyok"};
// "Ri", "Pak" and "Jon" are the North Korean spellings of names the South writes "Lee", "Park" and
// "Jeon". They look like doubles but are wanted beside "Kwang-il" and "Chol-jin" in the given
// names.
constexpr sv korean_last[] = {
    "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim", "Han",
    "Oh", "Seo", "Shin", "Kwon", "Hwang", "Ahn", "Song", "Jeon", "Hong", "Ko", "Moon",
    "Yang", "Son", "Bae", "Baek", "Heo", "Nam", "Yoo", "Noh", "Ha", "Jeong", "Koo", "Ji",
    "Um", "Won", "Ri", "Pak", "Jon"};

// Pinyin forms come first; "Ka-ho" and "Chun-wai" are Cantonese spellings, "Po-wei" and "Chia-hao"
// Taiwanese. Since the lists are independent, "Ka-ho Zhang" is as possible as "Ka-ho Wong".
constexpr sv chinese_first[] = {
    "Wei", "Lei", "Hao", "Jie", "Peng", "Tao", "Yang", "Bin", "Chen", "Jun", "Qiang", "Yi",
    "Xin", "Ming", "Zhe", "Kai", "Rui", "Fei", "Bo", "Yu", "Lin", "Hang", "Chao", "Tianyi",
    "Zhenyu", "Haoran", "Junjie", "Zihao", "Yuhang", "Jiahao", "Wenjun", "Xiaolong",
    "Jinpeng", "Shuai", "Chun-wai", "Ka-ho", "Po-wei", "Chia-hao"};
// "Chan" and "Wong" are the Cantonese forms of "Chen" and "Huang", so they are no duplicates.
// "Wei", "Yang", "Chen", "Peng", "Lin" and "Yu" are given names here too, which makes "Yang Yang"
// possible.
constexpr sv chinese_last[] = {
    "Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Huang", "Zhao", "Wu", "Zhou", "Xu",
    "Sun", "Ma", "Zhu", "Hu", "Guo", "He", "Gao", "Lin", "Luo", "Zheng", "Liang", "Xie",
    "Song", "Tang", "Han", "Feng", "Deng", "Cao", "Peng", "Zeng", "Xiao", "Tian", "Dong",
    "Pan", "Yuan", "Cai", "Jiang", "Yu", "Du", "Ye", "Cheng", "Wei", "Su", "Lu", "Ding",
    "Ren", "Shen", "Fan", "Chan", "Wong", "Leung", "Tsai"};

// Each entry holds a middle name and a given name as one string, so "Van Dat" with "Nguyen" gives
// "Van Dat Nguyen". The space inside it does not mark where the last name starts.
constexpr sv vietnamese_first[] = {
    "Van Dat", "Minh Khoa", "Quoc Bao", "Huu Phuc", "Duc Thang", "Thanh Tai",
    "Xuan Vinh", "Trong Hieu", "Cong Quan", "Dinh Son", "Van Cuong", "Minh Tri",
    "Quoc Long", "Huu Nam", "Duc Anh", "Thanh Hung", "Xuan Tuan", "Trong Khang",
    "Cong Danh", "Dinh Phong", "Van Khanh", "Minh Nhat", "Quoc Huy", "Huu Loc"};
// Tone marks and letters such as đ are left off because Latin-1 lacks most of them. This is the
// smallest pool in the table: 24 * 22 = 528 full names.
constexpr sv vietnamese_last[] = {
    "Nguyen", "Tran", "Le", "Pham", "Hoang", "Phan", "Vu", "Dang", "Bui", "Do", "Ho",
    "Ngo", "Duong", "Ly", "Dinh", "Trinh", "Mai", "Cao", "Vo", "Truong", "Lam", "Luong"};

// One pool serves several neighbours: "Soukaphone" is Lao, "Sokpheng" Khmer, "Aung" and "Kyaw"
// Burmese. These can be paired with a Thai last name, as in "Aung Srisuk".
constexpr sv thai_first[] = {
    "Kawin", "Pansa", "Ekanit", "Suphanat", "Thitipan", "Worachit", "Sarawut", "Anon",
    "Kritsada", "Narubadin", "Peerapat", "Pokklaw", "Sumanya", "Jakkapan", "Chatchai",
    "Nattawut", "Somchai", "Apichet", "Kittipong", "Wisarut", "Phitiwat", "Pathompol",
    "Siwakorn", "Weerathep", "Soukaphone", "Sokpheng", "Chanthea", "Aung", "Kyaw",
    "Thet", "Hein"};
// Width varies widely, from "Keo" and "Win" with three letters to "Vongchiengkham" with fourteen,
// a useful extreme for trying out name columns.
constexpr sv thai_last[] = {
    "Srisuk", "Saetang", "Wongsa", "Chaiyaphum", "Boonmee", "Suksawat", "Thongchai",
    "Sriwong", "Phromma", "Kaewkla", "Saengthong", "Intharat", "Jaidee", "Phongsri",
    "Rattanakorn", "Ruangsri", "Somboon", "Kongkaew", "Thammasak", "Buathong",
    "Chaiwong", "Nakpong", "Prasert", "Wattana", "Sukjai", "Meesuk", "Pholwan",
    "Yodsawat", "Vongchiengkham", "Keo", "Sok", "Win", "Naing", "Htet"};

// Malaysian names such as "Syafiq" and Indonesian ones such as "Bambang" and "Budi" share the
// list. "Mohd" is a customary short form and takes no full stop.
constexpr sv malay_first[] = {
    "Mohd", "Ahmad", "Faiz", "Hafiz", "Amirul", "Syafiq", "Akhyar", "Aidil", "Firdaus",
    "Hakim", "Izzat", "Shahrul", "Azmi", "Rizal", "Irfan", "Iqbal", "Rizky", "Yakob",
    "Bambang", "Dedi", "Agus", "Budi", "Hendra", "Yudha", "Wahyu", "Teguh", "Arif",
    "Dimas", "Fajar", "Ilham", "Rendy", "Haziq", "Danial"};
// "Saputra" and "Santoso" are Indonesian, "Siregar" and "Hutapea" Batak, next to Malay and Arabic
// names. "Ahmad" is also a given name above, so "Ahmad Ahmad" is not excluded by the data.
constexpr sv malay_last[] = {
    "Abdullah", "Ismail", "Rahman", "Hassan", "Ibrahim", "Yusof", "Razak", "Hamid",
    "Aziz", "Ahmad", "Osman", "Sulaiman", "Hashim", "Zainal", "Kamal", "Salleh", "Rahim",
    "Latif", "Mokhtar", "Jamal", "Saputra", "Pratama", "Santoso", "Wijaya", "Kurniawan",
    "Setiawan", "Nugroho", "Hidayat", "Gunawan", "Putra", "Susanto", "Siregar",
    "Nainggolan", "Simanjuntak", "Sitompul", "Lubis", "Pangaribuan", "Hutapea",
    "Sihombing"};

constexpr sv filipino_first[] = {
    "Miguel", "Neil", "Patrick", "Kevin", "Mark", "Jesus", "Amani", "Iain", "Martin",
    "Carlos", "Jeffrey", "Angel", "Ramon", "Jovin", "Dennis", "Paolo", "Gerardo",
    "Joshua", "Christian", "Jerome", "Arnel", "Reymark", "Jericho", "Marlon", "Ryan"};
// Spanish names go without accents here: "Garcia" and "Gutierrez", not the "García" and
// "Gutiérrez" of the hispanic list, and "Gonzales" ends in s. "De Leon" and "Dela Cruz" are single
// last names that contain a space.
constexpr sv filipino_last[] = {
    "Santos", "Reyes", "Cruz", "Bautista", "Ocampo", "Garcia", "Mendoza", "Torres",
    "Flores", "Gonzales", "Villanueva", "Ramos", "Castillo", "De Leon", "Aquino",
    "Dela Cruz", "Navarro", "Domingo", "Salvador", "Mercado", "Pascual", "Soriano",
    "Tolentino", "Manalo", "Dizon", "Lacson", "Gutierrez", "Marasigan", "Sison",
    "Quiambao", "Taitano", "Aguon", "Quinata", "Mendiola", "Blas", "Camacho", "Borja"};

constexpr sv south_asian_first[] = {
    "Rahul", "Anirudh", "Sandesh", "Arjun", "Vikram", "Amit", "Rohit", "Ashique",
    "Brandon", "Manvir", "Liston", "Sahal", "Akash", "Anwar", "Bilal", "Hassan", "Zahid",
    "Mohammad", "Rahim", "Jamal", "Shakil", "Nabib", "Kiran", "Bimal", "Anjan", "Hamza",
    "Ajay", "Pritam", "Lalengmawia", "Sumit", "Ravi", "Dilan", "Kasun"};
// Indian, Nepali, Pakistani, Bangladeshi and Sri Lankan names are together. Their shared skin
// weights are 25 dark to 75 brown, so about three players in four come out brown when drawn in
// proportion.
constexpr sv south_asian_last[] = {
    "Singh", "Sharma", "Kumar", "Das", "Patel", "Gupta", "Nair", "Menon", "Reddy", "Bose",
    "Ghosh", "Thapa", "Gurung", "Rai", "Shrestha", "Tamang", "Khan", "Ahmed", "Hossain",
    "Rahman", "Islam", "Chowdhury", "Perera", "Fernando", "Bandara", "Dissanayake",
    "Iqbal", "Butt", "Malik", "Raza", "Sen", "Pillai", "Mukherjee", "Ralte"};

constexpr sv pacific_first[] = {
    "Tevita", "Sione", "Viliami", "Semisi", "Iosefa", "Malakai", "Josaia", "Epeli",
    "Samisoni", "Waisake", "Inoke", "Ratu", "Tomasi", "Setareki", "Micah", "Raymond",
    "Atkin", "Henry", "Benjamin", "Gordon", "Jonathan", "Abraham", "Moses", "Joel",
    "Junior", "Jacob", "Barry", "Teaonui", "Roimata"};
// "Prasad", "Naidu" and "Chand" are Indo-Fijian names. Looks belong to the pool and not to a name,
// so they get the same weights as "Tupou": 40 dark to 60 brown skin, 95 black to 5 brown hair.
constexpr sv pacific_last[] = {
    "Ravuvu", "Fonua", "Taufa", "Vaipulu", "Latu", "Tupou", "Fifita", "Kata", "Soakai",
    "Moala", "Havili", "Tuimavave", "Leota", "Faleolo", "Ioane", "Tuala", "Alofa", "Sefo",
    "Masih", "Prasad", "Naidu", "Ram", "Chand", "Dunadamu", "Kaua", "Kilifa", "Tupa",
    "Waita", "Kalsakau", "Iaruel", "Maka", "Dalesa", "Natuivo", "Tavaga", "Moa", "Luvu",
    "Tehau", "Tinirau", "Kaspar"};

constexpr sv caribbean_first[] = {
    "Andre", "Dwayne", "Kemar", "Shamar", "Javon", "Damion", "Ricardo", "Leon",
    "Jermaine", "Ravel", "Theo", "Kevin", "Alvas", "Shaquille", "Jamal", "Kareem",
    "Marlon", "Rondell", "Nicholas", "Keston", "Tyrone", "Omar", "Everton", "Devon",
    "Romario", "Shevon", "Kenroy", "Akeem", "Daniel", "Levi", "Jevani", "Rashawn",
    "Renaldo", "Kaheem", "Duane", "Trevane", "Kadeem"};
// "McLeod" has a capital inside the word, so lowering everything after the first letter would
// damage it. "Garcia" is written without an accent, as in the filipino list.
constexpr sv caribbean_last[] = {
    "Brown", "Williams", "Campbell", "Johnson", "Smith", "Thompson", "Francis",
    "Edwards", "Morgan", "Lewis", "Gordon", "Bailey", "Reid", "Clarke", "Grant", "Wright",
    "Stewart", "Walker", "Powell", "Henry", "Robinson", "James", "Samuel", "Charles",
    "Joseph", "Phillip", "Mitchell", "Alexander", "Baptiste", "Greenidge", "Hinds",
    "Jules", "Garcia", "Bernard", "Nelson", "Rodney", "Mattocks", "Lawrence", "Burke",
    "Dawes", "McLeod", "Pryce", "Blackwood", "Bonaparte", "Ramdass", "Seepersad"};

constexpr sv haitian_first[] = {
    "Jean", "Pierre", "Derrick", "Mechack", "Bryan", "Kevin", "Carlens", "Steeven",
    "Ricardo", "Alex", "Johny", "Stéphane", "Fabrice", "Judelin", "Jems", "Garven",
    "Hervé", "Woodensky", "Leverton", "Soni", "Wilguens", "Fritz"};
// The hyphen makes "Jean-Baptiste" and "Saint-Fleur" one last name each. "Pierre" is in both
// lists, so "Pierre Pierre" is among the 22 * 27 = 594 possible pairs.
constexpr sv haitian_last[] = {
    "Pierre", "Jean-Baptiste", "Joseph", "Louis", "Charles", "Etienne", "Saint-Fleur",
    "Saint-Louis", "Belfort", "Alceus", "Guerrier", "Jérôme", "Dorcely", "Lafrance",
    "Desir", "Noël", "Augustin", "Cadet", "Metelus", "Lambert", "Duverger", "Toussaint",
    "Fleurant", "Dieudonné", "Bazile", "Lorquet", "Alexis"};

// The row carries its own key, so the table's order need not follow the order of the Culture
// values, and inserting a value in that enum does not shift any pool to the wrong culture.
struct Entry {
    // Should be unique in the table: the search stops at the first match, so a second row with the
    // same culture would go unused without a warning.
    Culture culture;
    // Held by value inside the row, so its address lasts as long as the table does. world_pool
    // depends on this when it hands out a pointer to it.
    NamePool pool;
};

// Each row gives given names, last names and looks in that order; both name lists are arrays of
// the same element type, so only their place tells them apart. The table is a compile-time
// constant and is ready before any start-up code runs. Six rows use looks::african (lusophone, the
// west, franco and east African ones, caribbean, haitian), so editing those weights changes six
// cultures. A new culture needs its arrays above this point and a row here, or the lookup will not
// find it.
constexpr Entry world_pools[] = {
    {Culture::hispanic, {hispanic_first, hispanic_last, looks::hispanic}},
    {Culture::brazilian, {brazilian_first, brazilian_last, looks::brazilian}},
    {Culture::lusophone, {lusophone_first, lusophone_last, looks::african}},
    {Culture::arabic, {arabic_first, arabic_last, looks::levantine}},
    {Culture::maghrebi, {maghrebi_first, maghrebi_last, looks::levantine}},
    {Culture::persian, {persian_first, persian_last, looks::levantine}},
    {Culture::west_african, {west_african_first, west_african_last, looks::african}},
    {Culture::franco_african, {franco_african_first, franco_african_last, looks::african}},
    {Culture::east_african, {east_african_first, east_african_last, looks::african}},
    {Culture::horn, {horn_first, horn_last, looks::horn}},
    {Culture::japanese, {japanese_first, japanese_last, looks::east_asian}},
    {Culture::korean, {korean_first, korean_last, looks::east_asian}},
    {Culture::chinese, {chinese_first, chinese_last, looks::east_asian}},
    {Culture::vietnamese, {vietnamese_first, vietnamese_last, looks::east_asian}},
    {Culture::thai, {thai_first, thai_last, looks::south_east_asian}},
    {Culture::malay, {malay_first, malay_last, looks::south_east_asian}},
    {Culture::filipino, {filipino_first, filipino_last, looks::south_east_asian}},
    {Culture::south_asian, {south_asian_first, south_asian_last, looks::south_asian}},
    {Culture::pacific, {pacific_first, pacific_last, looks::pacific}},
    {Culture::caribbean, {caribbean_first, caribbean_last, looks::african}},
    {Culture::haitian, {haitian_first, haitian_last, looks::african}},
};

}  // namespace

// Compares the rows in turn and returns the pool of the first match. For Culture::horn nine rows
// fail and the tenth gives horn_first, horn_last and looks::horn. The pointer leads into the
// constant table: it stays valid for the whole run, the caller must not delete it, and equal
// arguments give equal pointers.
const NamePool* world_pool(Culture c)
{
    // The reference is essential: with a copy in e, the returned address would point into a loop
    // variable that is gone once the function returns.
    for (const Entry& e : world_pools)
        if (e.culture == c)
            return &e.pool;
    // Null means that this table has no row for the culture, which is an ordinary answer and not
    // an abort. A caller that may ask for such a culture must test the pointer before reading the
    // pool.
    return nullptr;
}

}  // namespace datagen
