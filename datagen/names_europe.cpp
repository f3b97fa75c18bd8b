// Name pools of Western and Northern Europe. Surnames famous through a
// single player are left out; common names that together make a famous
// player's name are caught by the blocked list (names_blocked.cpp).
#include "datagen/names.h"
#include "datagen/names_looks.h"

namespace datagen {

namespace {

using sv = std::string_view;

// Each culture has two lists, one of first names and one of last names, which are joined only in
// western_pools below. The array length is deduced from the initialiser, so adding or removing a
// name needs no count changed elsewhere. Every view points at a string literal, which lives as
// long as the program, so a copied view never dangles.
constexpr sv english_first[] = {
    "Jack", "Harry", "James", "Thomas", "Oliver", "George", "Daniel", "Samuel", "Joseph",
    "Ben", "Luke", "Adam", "Ryan", "Lewis", "Callum", "Jordan", "Matthew", "Nathan",
    "Connor", "Jamie", "Aaron", "Kieran", "Liam", "Owen", "Tom", "Charlie", "Alfie",
    "Josh", "Joe", "Dan", "Mark", "Paul", "Lee", "Craig", "Scott", "Stuart", "Martin",
    "Sam", "Billy", "Alex", "Elliot", "Freddie", "Max", "Reece", "Toby", "Archie"};
// James, Lewis and Scott stand in both English lists, so a caller that picks the two halves
// independently can produce a doubled name such as "James James". Nothing in this table rules that
// out; the two lists know nothing of each other.
constexpr sv english_last[] = {
    "Smith", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies",
    "Robinson", "Wright", "Thompson", "Evans", "Walker", "White", "Roberts", "Green",
    "Hall", "Wood", "Jackson", "Clarke", "Harris", "Lewis", "Hughes", "Edwards", "Turner",
    "Hill", "Moore", "Cooper", "Ward", "Morris", "King", "Baker", "Harrison", "Morgan",
    "Allen", "James", "Scott", "Phillips", "Watson", "Davis", "Parker", "Price", "Bennett",
    "Young", "Griffiths", "Mitchell", "Kelly", "Cook", "Carter", "Richardson", "Bailey",
    "Collins", "Bell", "Shaw", "Murphy", "Miller", "Cox", "Richards", "Marshall",
    "Chapman", "Dixon", "Fletcher", "Hunt", "Holmes", "Palmer", "Mason", "Barker",
    "Pearson", "Webb", "Lloyd", "Ellis", "Rogers", "Gibson", "Hudson", "Fox", "Hayes",
    "Dawson", "Burton", "Howard", "Tucker", "Saunders", "Spencer", "Hammond", "Porter",
    "Sutton", "Goodwin", "Whitfield", "Ashworth", "Pickering", "Thornton"};

// The last entries mix English given names such as Tom, James and Ben with the Welsh ones. The
// overlap with english_first does no harm, because a lookup returns a single pool and the lists
// are never merged.
constexpr sv welsh_first[] = {
    "Dylan", "Rhys", "Gethin", "Iwan", "Owain", "Emyr", "Aled", "Gwyn", "Huw", "Dafydd",
    "Ieuan", "Ioan", "Llyr", "Morgan", "Osian", "Rhodri", "Sion", "Tomos", "Cai", "Elis",
    "Tom", "James", "Ben", "Jac", "Steffan", "Gareth", "Carwyn", "Ifan"};
// This is one of the smaller pools: 28 first names and 32 last names give 28 * 32 = 896 pairs
// before any are blocked. Removing one surname costs 28 pairs. Morgan is in both Welsh lists.
constexpr sv welsh_last[] = {
    "Jones", "Davies", "Williams", "Evans", "Thomas", "Roberts", "Hughes", "Lewis",
    "Morgan", "Griffiths", "Edwards", "Owen", "Price", "Jenkins", "Powell", "Lloyd", "Rees",
    "Pritchard", "Parry", "Pugh", "Vaughan", "Bowen", "Prosser", "Howells", "Llewellyn",
    "Meredith", "Rowlands", "Probert", "Gwynne", "Bevan", "Prydderch", "Madoc"};

// Callum and Calum are separate entries on purpose of spelling alone. Code that compares names
// byte by byte sees two different names, so an entry meant to match one spelling does not match
// the other.
constexpr sv scottish_first[] = {
    "Andrew", "Scott", "Ross", "Craig", "Stuart", "Fraser", "Kyle", "Callum", "Jamie",
    "Liam", "Ryan", "Grant", "Kenny", "Gordon", "Euan", "Lewis", "Greg", "Stephen",
    "Darren", "Kevin", "Iain", "Murray", "Blair", "Lachlan", "Calum", "Finlay", "Hamish",
    "Rory", "Duncan", "Alasdair", "Dougie", "Ewan"};
// Ross, Fraser, Grant, Gordon, Murray and Duncan serve as both first and last names here, the
// largest such overlap among the British pools. Mac and Mc names carry an inner capital, as in
// "MacDonald", which lower-casing and re-capitalising the word would lose.
constexpr sv scottish_last[] = {
    "Campbell", "Stewart", "MacDonald", "Robertson", "Murray", "Reid", "Ross", "Paterson",
    "Fraser", "Morrison", "Cameron", "Mackenzie", "Grant", "Hamilton", "Johnston",
    "Graham", "Kerr", "Ferguson", "Kennedy", "Watt", "Forbes", "Munro", "Gordon",
    "Sinclair", "Crawford", "Boyd", "Gillespie", "Wallace", "McLean", "McIntyre",
    "Sutherland", "Buchanan", "Drummond", "Baird", "Galloway", "Brodie", "Docherty",
    "Lindsay", "Duncan", "McKinnon", "Urquhart", "Laidlaw", "Rennie", "Muir"};

// Unlike the other three British-look pools, this one shares no entry with its own surname list,
// so the same word cannot come from both halves.
constexpr sv irish_first[] = {
    "Sean", "Conor", "Ciaran", "Darragh", "Niall", "Eoin", "Cian", "Padraig", "Declan",
    "Shane", "Ronan", "Kevin", "Brian", "Aidan", "Colm", "Fionn", "Oisin", "Cillian",
    "Dara", "Tadhg", "Eamon", "Liam", "Jamie", "Patrick", "Rory", "Killian", "Gavin",
    "Ruairi", "Dermot", "Senan"};
// Surnames may hold an apostrophe, as in "O'Brien", or a space and accents, as in "Ó Dálaigh".
// Code that writes names into quoted text must escape the apostrophe, and code that splits a full
// name at the first or last space will cut some names wrongly.
constexpr sv irish_last[] = {
    "Murphy", "Kelly", "O'Sullivan", "Walsh", "O'Brien", "Byrne", "Ryan", "O'Connor",
    "O'Neill", "O'Reilly", "Doyle", "McCarthy", "Gallagher", "Doherty", "Kennedy", "Lynch",
    "Murray", "Quinn", "Moore", "McLaughlin", "Carroll", "Connolly", "Daly", "Connell",
    "Dunne", "Brennan", "Burke", "Collins", "Campbell", "Clarke", "Fitzgerald", "Nolan",
    "Hegarty", "Duffy", "Kavanagh", "Farrell", "Hennessy", "Keogh", "McGrath", "Boyle",
    "Flanagan", "Sheridan", "Coyle", "Mulcahy", "Tierney", "Ó Dálaigh"};

// Andrea is a man's name in this list and in the Maltese one. Spellings belong to the culture:
// Fabio has no accent here, while the Portuguese list has Fábio, so copying entries between lists
// needs a check of the accents.
constexpr sv italian_first[] = {
    "Marco", "Luca", "Andrea", "Alessandro", "Matteo", "Lorenzo", "Davide", "Simone",
    "Federico", "Riccardo", "Stefano", "Giuseppe", "Giovanni", "Antonio", "Francesco",
    "Michele", "Nicola", "Daniele", "Fabio", "Massimo", "Emanuele", "Tommaso", "Gabriele",
    "Pietro", "Paolo", "Alberto", "Roberto", "Claudio", "Mattia", "Edoardo", "Filippo",
    "Jacopo", "Diego", "Enrico", "Leonardo", "Vincenzo", "Salvatore", "Gianluca",
    "Cristian", "Samuele", "Manuel", "Valerio", "Ivan", "Dario"};
// Particles are part of the surname string, as in "De Luca" and "D'Angelo", and are written with a
// capital. Anything that sorts by surname will therefore place these under D unless it strips the
// particle itself.
constexpr sv italian_last[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
    "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
    "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro",
    "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone", "Longo",
    "Gentile", "Martinelli", "Vitale", "Lombardo", "Serra", "Coppola", "De Santis",
    "D'Angelo", "Marchetti", "Parisi", "Villa", "Conte", "Ferri", "Fabbri", "Bellini",
    "Basile", "Riva", "Donati", "Pellegrini", "Palumbo", "Sanna", "Piras", "Farina",
    "Monti", "Cattaneo", "Morelli", "Amato", "Silvestri", "Mazza", "Testa", "Grassi",
    "Pellegrino", "Carbone", "Giuliani", "Benedetti", "Barone", "Rossetti", "Caputo",
    "Montanari", "Guerra", "Palmieri", "Bernardi", "Martino", "Fiore", "De Rosa",
    "Ferraro", "Bassi", "Messina", "Orlando", "Sala", "Neri", "Marchi", "Bellucci",
    "Tedesco", "Valentini", "Cirillo", "Puglisi", "Sorrentino", "Negri", "Gatti",
    "Bonetti", "Zanetti", "Ferrante", "Cocco", "Bonfanti", "Mele", "Riccio", "Bianco",
    "Zanella", "Brambilla", "Zanon", "Scarpa", "Melis", "Oliva", "Abate"};

// The smallest pool of the table: 22 first names by 28 last names give 616 pairs. A world that
// draws many people from it will repeat full names sooner than with the other pools, so trim these
// two lists with care.
constexpr sv maltese_first[] = {
    "Andrea", "Luke", "Jean", "Kurt", "Ryan", "Clayton", "Jurgen", "Steve", "Joseph",
    "Matthew", "Zach", "Teddy", "Ferdinando", "Yannick", "Kyrian", "Nicky", "Alexander",
    "Cain", "Rowen", "Paul", "Karl", "Jake"};
// The surnames overlap very little with the Italian ones although both pools use the same looks
// value. The looks value and the names are independent columns, so sharing one does not imply
// sharing the other.
constexpr sv maltese_last[] = {
    "Borg", "Camilleri", "Farrugia", "Zammit", "Vella", "Grech", "Micallef", "Galea",
    "Cassar", "Attard", "Mifsud", "Agius", "Spiteri", "Azzopardi", "Caruana", "Pace",
    "Muscat", "Sultana", "Debono", "Buttigieg", "Schembri", "Fenech", "Gatt", "Bonello",
    "Xuereb", "Cutajar", "Mallia", "Dimech"};

// Basque names such as Unai and Gorka and Catalan ones such as Pau and Oriol sit in the same list
// as the Castilian ones. There is no finer split, so any first name can meet any surname, for
// example "Oriol Etxeberria".
constexpr sv spanish_first[] = {
    "Alejandro", "Pablo", "Daniel", "Javier", "David", "Sergio", "Carlos", "Álvaro",
    "Adrián", "Diego", "Jorge", "Iván", "Rubén", "Raúl", "Alberto", "Marcos", "Mario",
    "Miguel", "Manuel", "Víctor", "Jesús", "Óscar", "Hugo", "Íker", "Unai", "Aitor",
    "Ander", "Gorka", "Borja", "Rodrigo", "Gonzalo", "Nacho", "Dani", "Jaime", "Samuel",
    "Antonio", "Fernando", "Andrés", "Enrique", "Luis", "Álex", "Guillermo", "Martín",
    "Mikel", "Xabier", "Jon", "Joan", "Pau", "Oriol"};
// One surname is stored per entry, not the pair that Spanish custom uses. The length of a view
// counts bytes, not letters: in UTF-8 "Peña" has four letters but takes five bytes, so column
// widths and length limits must not rely on size(). Martín is also a first name above.
constexpr sv spanish_last[] = {
    "García", "Fernández", "González", "Rodríguez", "López", "Martínez", "Sánchez",
    "Pérez", "Gómez", "Martín", "Jiménez", "Ruiz", "Hernández", "Díaz", "Moreno", "Muñoz",
    "Álvarez", "Romero", "Alonso", "Gutiérrez", "Navarro", "Torres", "Domínguez",
    "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano", "Blanco", "Molina", "Morales",
    "Suárez", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marín", "Sanz", "Núñez",
    "Iglesias", "Medina", "Garrido", "Cortés", "Castillo", "Santos", "Lozano", "Guerrero",
    "Cano", "Prieto", "Méndez", "Cruz", "Calvo", "Gallego", "Vidal", "León", "Herrera",
    "Peña", "Flores", "Cabrera", "Campos", "Vega", "Fuentes", "Carrasco", "Diez",
    "Caballero", "Reyes", "Nieto", "Aguilar", "Pascual", "Santana", "Herrero", "Lorenzo",
    "Hidalgo", "Montero", "Ibáñez", "Giménez", "Ferrer", "Durán", "Benítez", "Mora",
    "Vicente", "Vargas", "Arias", "Carmona", "Crespo", "Román", "Pastor", "Soto", "Sáez",
    "Velasco", "Moya", "Soler", "Parra", "Esteban", "Bravo", "Gallardo", "Rojas",
    "Etxeberria", "Aguirre", "Arrieta", "Olano", "Puig", "Vilanova", "Casals", "Roig"};

// Accents set these apart from near twins in other lists: Rúben here, Rubén in Spanish and Ruben
// in Dutch. They are three different byte strings, and a rule written for one does not cover the
// others.
constexpr sv portuguese_first[] = {
    "João", "Tiago", "Diogo", "Rui", "Pedro", "Nuno", "André", "Bruno", "Ricardo",
    "Miguel", "Gonçalo", "Rafael", "Hugo", "Luís", "Filipe", "Fábio", "Daniel", "Vasco",
    "Duarte", "Tomás", "Bernardo", "Rúben", "Renato", "Fernando", "Paulo", "Jorge",
    "Marco", "Sérgio", "Hélder", "Vítor", "Simão", "Francisco", "Martim", "Rodrigo",
    "Afonso", "Henrique", "Gustavo", "Leandro"};
// Batista and Baptista are both kept as real variant spellings, not a repeated entry. A true
// repeat would compile without complaint and, under an even pick, double that name's chance.
constexpr sv portuguese_last[] = {
    "Silva", "Santos", "Ferreira", "Pereira", "Oliveira", "Costa", "Rodrigues", "Martins",
    "Jesus", "Sousa", "Fernandes", "Gonçalves", "Gomes", "Lopes", "Marques", "Alves",
    "Almeida", "Ribeiro", "Pinto", "Carvalho", "Teixeira", "Moreira", "Correia", "Mendes",
    "Nunes", "Soares", "Vieira", "Monteiro", "Cardoso", "Rocha", "Raposo", "Neves",
    "Coelho", "Cruz", "Cunha", "Pires", "Ramos", "Reis", "Simões", "Antunes", "Matos",
    "Fonseca", "Machado", "Araújo", "Barbosa", "Tavares", "Lourenço", "Castro",
    "Figueiredo", "Azevedo", "Freitas", "Campos", "Batista", "Sequeira", "Magalhães",
    "Brito", "Valente", "Baptista", "Pacheco", "Amaral", "Faria", "Leal", "Esteves",
    "Vaz", "Pinheiro", "Calado"};

// Capitals can be accented too, as in "Étienne". In UTF-8 that first letter takes two bytes, so
// taking the first char as an initial yields half a character.
constexpr sv french_first[] = {
    "Lucas", "Hugo", "Théo", "Nathan", "Louis", "Gabriel", "Arthur", "Jules", "Maxime",
    "Antoine", "Alexandre", "Thomas", "Julien", "Nicolas", "Romain", "Pierre", "Mathieu",
    "Kévin", "Florian", "Guillaume", "Benjamin", "Clément", "Quentin", "Adrien",
    "Baptiste", "Valentin", "Jérémy", "Loïc", "Yann", "Sébastien", "Bastien", "Cédric",
    "Damien", "Étienne", "Fabien", "Jordan", "Mathis", "Enzo", "Léo", "Tristan", "Rémi",
    "Vincent", "Aurélien", "Gaëtan", "Jérôme", "Thibault"};
// Lucas, Thomas, Mathieu, Nicolas, Clément and Vincent are also in french_first, so doubled names
// are possible. Surnames of Spanish origin are written the French way, without accents: "Garcia"
// and "Lopez" here against "García" and "López" in the Spanish list.
constexpr sv french_last[] = {
    "Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand",
    "Leroy", "Moreau", "Simon", "Laurent", "Lefebvre", "Michel", "Garcia", "David",
    "Bertrand", "Roux", "Vincent", "Fournier", "Morel", "Girard", "André", "Lefèvre",
    "Mercier", "Dupont", "Lambert", "Bonnet", "François", "Martinez", "Legrand",
    "Garnier", "Faure", "Rousseau", "Blanc", "Guérin", "Muller", "Henry", "Roussel",
    "Nicolas", "Perrin", "Morin", "Mathieu", "Clément", "Gauthier", "Dumont", "Lopez",
    "Fontaine", "Chevalier", "Robin", "Masson", "Sanchez", "Gérard", "Boyer", "Denis",
    "Lemaire", "Duval", "Joly", "Gautier", "Roger", "Roche", "Roy", "Noël", "Meyer",
    "Lucas", "Meunier", "Perez", "Marchand", "Dufour", "Blanchard", "Barbier", "Brun",
    "Dumas", "Brunet", "Schmitt", "Leroux", "Colin", "Fernandez", "Renard", "Arnaud",
    "Rolland", "Caron", "Aubert", "Giraud", "Leclerc", "Vidal", "Bourgeois", "Renaud",
    "Lemoine", "Picard", "Gaillard", "Philippe", "Lacroix", "Fabre", "Dupuis", "Olivier",
    "Da Silva", "Hubert", "Charles", "Guillot", "Rivière", "Le Gall", "Moulin", "Berger",
    "Lecomte", "Ménard", "Fleury", "Carpentier", "Benoit", "Maillard", "Marchal",
    "Aubry", "Vasseur", "Renault", "Jacquet", "Collet", "Prévost", "Poirier", "Royer",
    "Huet", "Baron", "Dupuy", "Pons", "Laine", "Carré", "Breton", "Rémy", "Perrot",
    "Guyot", "Barre", "Marty", "Cousin", "Le Bihan", "Kerjean", "Tanguy", "Lebrun"};

// Names common across borders, such as Luca, Marco and Kevin, are repeated from other lists. Each
// pool has to be complete in itself, because a lookup never falls back to a neighbouring culture.
constexpr sv german_first[] = {
    "Lukas", "Jonas", "Leon", "Finn", "Felix", "Maximilian", "Paul", "Niklas", "Tim",
    "Jan", "Tobias", "Florian", "Philipp", "Sebastian", "Marco", "Kevin", "Dennis",
    "Patrick", "Christian", "Daniel", "Stefan", "Michael", "Markus", "Julian", "Moritz",
    "Lennart", "Jannik", "Nico", "Fabian", "Dominik", "Benedikt", "Timo", "Lars",
    "Matthias", "Simon", "Kai", "Marvin", "Robin", "Sven", "Jens", "Thorsten",
    "Christoph", "Johannes", "Konstantin", "Anton", "Erik", "Malte", "Luca", "Elias",
    "Noah", "Jakob", "Valentin", "Marcel", "Tom"};
// Similar spellings are distinct surnames, for example Meyer, Meier, Maier and Mayer, or Kuhn and
// Kühn, so stripping umlauts to find duplicates would wrongly merge some. "Weiß" and "Groß" end in
// a letter whose usual capital form is two letters, so upper-casing can change the length of a
// name.
constexpr sv german_last[] = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
    "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
    "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann",
    "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz", "Krause", "Meier", "Lehmann",
    "Schmid", "Schulze", "Maier", "Köhler", "Herrmann", "König", "Walter", "Mayer",
    "Huber", "Kaiser", "Fuchs", "Peters", "Lang", "Scholz", "Möller", "Weiß", "Jung",
    "Hahn", "Schubert", "Vogel", "Friedrich", "Keller", "Günther", "Frank", "Berger",
    "Winkler", "Roth", "Beck", "Lorenz", "Baumann", "Franke", "Albrecht", "Schuster",
    "Simon", "Ludwig", "Böhm", "Winter", "Kraus", "Martin", "Schumacher", "Krämer",
    "Vogt", "Stein", "Jäger", "Otto", "Sommer", "Groß", "Seidel", "Heinrich", "Brandt",
    "Haas", "Schreiber", "Graf", "Schulte", "Dietrich", "Ziegler", "Kuhn", "Kühn",
    "Pohl", "Engel", "Horn", "Busch", "Bergmann", "Voigt", "Sauer", "Arnold", "Wolff",
    "Pfeiffer", "Gruber", "Steiner", "Moser", "Egger", "Wimmer", "Brunner", "Leitner"};

// Jurriën carries a diaeresis, so even this mostly plain list is not pure ASCII and needs the same
// encoding care as the others.
constexpr sv dutch_first[] = {
    "Daan", "Sem", "Lucas", "Milan", "Levi", "Luuk", "Thijs", "Jesse", "Bram", "Lars",
    "Tim", "Thomas", "Niels", "Stijn", "Ruben", "Jasper", "Joost", "Koen", "Sander",
    "Bas", "Wouter", "Jeroen", "Rick", "Kevin", "Dennis", "Mark", "Wesley", "Jordy",
    "Stefan", "Jurriën", "Teun", "Pim", "Joris", "Maarten", "Dirk", "Gijs", "Mats",
    "Siem", "Jelle", "Bart", "Tijmen", "Rutger", "Pieter", "Jens", "Arne", "Wout",
    "Sven"};
// Particles keep the case usual in each country: lower case in Dutch forms such as "van den Berg",
// a capital in the Belgian forms "De Smet" and "Van Damme" near the end. Forcing one case would
// spoil half of that distinction, and a case-sensitive sort puts the lower-case ones after Zwart.
constexpr sv dutch_last[] = {
    "de Jong", "de Vries", "van den Berg", "Bakker", "Janssen", "Visser", "Smit",
    "Meijer", "de Boer", "Mulder", "de Groot", "Bos", "Vos", "Peters", "Hendriks",
    "van Leeuwen", "Dekker", "Brouwer", "de Wit", "Dijkstra", "Smits", "de Graaf",
    "van der Meer", "van der Linden", "Kok", "Jacobs", "de Haan", "Vermeulen",
    "van den Heuvel", "van der Veen", "van den Broek", "de Bruijn", "de Bruin",
    "van der Heijden", "Schouten", "van Beek", "Willems", "van Vliet", "van de Ven",
    "Hoekstra", "Maas", "Verhoeven", "Koster", "van Dam", "van der Wal", "Prins", "Blom",
    "Huisman", "Peeters", "de Leeuw", "Kuipers", "Veenstra", "Kramer", "van den Bosch",
    "van Wijk", "Timmermans", "Post", "Kuiper", "Postma", "Jonker", "Wolters", "Bosman",
    "Molenaar", "Sluiter", "Terpstra", "Zwart", "Claes", "Wouters", "Mertens", "Goossens",
    "Maes", "Verbeke", "De Smet", "Van Damme", "Lambrecht"};

// Håkon here and Hákon in the Icelandic list are separate spellings of related names; the letter
// differs, not only the encoding.
constexpr sv norwegian_first[] = {
    "Erik", "Lars", "Anders", "Magnus", "Henrik", "Jonas", "Kristian", "Mathias", "Emil",
    "Oscar", "Sebastian", "Johan", "Thomas", "Martin", "Morten", "Christian", "Andreas",
    "Daniel", "Ole", "Sindre", "Eirik", "Håkon", "Sander", "Tobias", "Markus", "Fredrik",
    "Simen", "Jørgen", "Stian", "Vegard", "Torbjørn", "Aksel", "Halvor", "Even", "Espen",
    "Petter", "Trond", "Vetle"};
// Many of these surnames, such as Hansen and Larsen, also occur in the Danish list. A surname
// therefore does not identify its culture, and code that needs the culture must keep the Culture
// value it started from.
constexpr sv norwegian_last[] = {
    "Hansen", "Johansen", "Olsen", "Larsen", "Andersen", "Pedersen", "Nilsen",
    "Kristiansen", "Jensen", "Karlsen", "Johnsen", "Pettersen", "Berg", "Haugen", "Hagen",
    "Johannessen", "Andreassen", "Jacobsen", "Dahl", "Jørgensen", "Halvorsen",
    "Henriksen", "Lund", "Sørensen", "Jakobsen", "Moen", "Gundersen", "Iversen", "Strand",
    "Solberg", "Svendsen", "Eide", "Knutsen", "Martinsen", "Paulsen", "Bakken",
    "Kristoffersen", "Mathisen", "Lie", "Amundsen", "Nygård", "Brekke", "Aasen", "Vik",
    "Myhre", "Sæther", "Lunde", "Hovland"};

// The first five names open the Norwegian list as well. Position has no meaning in this file, but
// if a caller picks by index from a seeded generator, inserting or reordering names changes what
// an old seed yields.
constexpr sv swedish_first[] = {
    "Erik", "Lars", "Anders", "Magnus", "Henrik", "Jonas", "Viktor", "Gustav", "Axel",
    "Oliver", "William", "Filip", "Sebastian", "Johan", "Jesper", "Martin", "Niklas",
    "Andreas", "Daniel", "Oscar", "Emil", "Ludvig", "Isak", "Linus", "Albin", "Pontus",
    "Marcus", "Joakim", "Hugo", "Elias", "Anton", "Rasmus", "Simon", "Carl", "Mattias",
    "Fredrik", "Per", "Mikael"};
// Jonsson and Jönsson are different surnames, as are Johansson and Jansson. Dropping the dots of
// the ö would turn the first pair into a repeat.
constexpr sv swedish_last[] = {
    "Johansson", "Andersson", "Karlsson", "Nilsson", "Eriksson", "Larsson", "Olsson",
    "Persson", "Svensson", "Gustafsson", "Pettersson", "Jonsson", "Jansson", "Hansson",
    "Bengtsson", "Jönsson", "Lindberg", "Jakobsson", "Magnusson", "Lindström",
    "Olofsson", "Lindqvist", "Lindgren", "Berg", "Axelsson", "Bergström", "Lundberg",
    "Lundgren", "Mattsson", "Berglund", "Fredriksson", "Sandberg", "Henriksson",
    "Forsberg", "Sjöberg", "Wallin", "Engström", "Danielsson", "Håkansson", "Eklund",
    "Lundin", "Gunnarsson", "Holm", "Samuelsson", "Fransson", "Bergman", "Nyström",
    "Holmberg", "Arvidsson", "Löfgren", "Söderberg", "Nyberg", "Blomqvist", "Claesson",
    "Mårtensson", "Nordström", "Lundström", "Pålsson", "Björk", "Eliasson"};

// Kasper and Casper, like Kristoffer beside Christian, show that C and K spellings live side by
// side; neither is normalised to the other.
constexpr sv danish_first[] = {
    "Mikkel", "Rasmus", "Mathias", "Emil", "Frederik", "Mads", "Jakob", "Kasper",
    "Christian", "Nicklas", "Jonas", "Anders", "Martin", "Morten", "Søren", "Jens",
    "Thomas", "Andreas", "Oliver", "Lucas", "Magnus", "Victor", "Tobias", "Jesper",
    "Simon", "Anton", "Casper", "Alexander", "Nikolaj", "Rune", "Esben", "Bo", "Troels",
    "Kristoffer"};
// The same holds for surnames: Christiansen and Kristiansen, Jakobsen and Jacobsen are all kept.
// Each variant is one entry, so a family of variants is together likelier under an even pick than
// a name with a single spelling.
constexpr sv danish_last[] = {
    "Nielsen", "Jensen", "Hansen", "Pedersen", "Andersen", "Christensen", "Larsen",
    "Sørensen", "Rasmussen", "Jørgensen", "Petersen", "Madsen", "Kristensen", "Olsen",
    "Thomsen", "Christiansen", "Poulsen", "Johansen", "Møller", "Mortensen", "Knudsen",
    "Jakobsen", "Mikkelsen", "Frederiksen", "Laursen", "Henriksen", "Lund", "Schmidt",
    "Eriksen", "Holm", "Kristiansen", "Clausen", "Simonsen", "Svendsen", "Andreasen",
    "Iversen", "Østergaard", "Jeppesen", "Vestergaard", "Jacobsen", "Nissen",
    "Lauridsen", "Bertelsen", "Dalsgaard", "Damgaard", "Bech", "Krogh", "Dahl"};

// Faroese names such as Rógvi, Jóan and Brandur are mixed in with the Icelandic ones, so this
// single pool covers both islands' naming.
constexpr sv icelandic_first[] = {
    "Aron", "Jóhann", "Birkir", "Hannes", "Ragnar", "Kári", "Rúnar", "Hörður", "Arnór",
    "Albert", "Sverrir", "Jón", "Guðmundur", "Ólafur", "Viðar", "Hjörtur", "Ísak",
    "Andri", "Hólmar", "Emil", "Theódór", "Brynjar", "Elías", "Hákon", "Stefán",
    "Kristján", "Gunnar", "Rógvi", "Jóan", "Hallur", "Sølvi", "Brandur", "Einar",
    "Bjarki", "Sindri"};
// The patronymics are fixed strings, not built from a father's first name, so nothing links
// "Jónsson" to a father called Jón. From Joensen on the list turns to surnames found in the
// Faroes, and a pick can join either kind with any first name above.
constexpr sv icelandic_last[] = {
    "Jónsson", "Sigurðsson", "Gunnarsson", "Guðmundsson", "Kristjánsson", "Magnússon",
    "Ólafsson", "Einarsson", "Stefánsson", "Björnsson", "Árnason", "Jóhannsson",
    "Halldórsson", "Þórðarson", "Pálsson", "Sveinsson", "Friðriksson", "Helgason",
    "Bjarnason", "Hallgrímsson", "Arnarson", "Baldursson", "Eyjólfsson", "Ingason",
    "Joensen", "Jacobsen", "Poulsen", "Dam", "Lamhauge", "Edmundsson", "Vatnhamar",
    "Højgaard", "Nattestad"};

// Each row joins a first-name list, a last-name list and the looks value for one culture. The row
// carries no culture tag: its position is the key, matched by the same position in
// western_cultures. Row 4, for example, is Italian in both tables. A new culture needs its two
// lists declared above and a row added at the same place in both tables.
constexpr NamePool western_pools[] = {
    {english_first, english_last, looks::british},
    {welsh_first, welsh_last, looks::british},
    {scottish_first, scottish_last, looks::british},
    {irish_first, irish_last, looks::british},
    {italian_first, italian_last, looks::mediterranean},
    {maltese_first, maltese_last, looks::mediterranean},
    {spanish_first, spanish_last, looks::mediterranean},
    {portuguese_first, portuguese_last, looks::mediterranean},
    {french_first, french_last, looks::western},
    {german_first, german_last, looks::western},
    {dutch_first, dutch_last, looks::western},
    {norwegian_first, norwegian_last, looks::nordic},
    {swedish_first, swedish_last, looks::nordic},
    {danish_first, danish_last, looks::nordic},
    {icelandic_first, icelandic_last, looks::nordic},
};

// Keys for western_pools, in the same order. Listing them explicitly means the lookup does not
// depend on the numeric values or order of the Culture enum, so the enum may be reordered or have
// other cultures placed between these.
constexpr Culture western_cultures[] = {
    Culture::english, Culture::welsh, Culture::scottish, Culture::irish,
    Culture::italian, Culture::maltese, Culture::spanish, Culture::portuguese,
    Culture::french, Culture::german, Culture::dutch, Culture::norwegian,
    Culture::swedish, Culture::danish, Culture::icelandic,
};
// Stops the build if a row is added to one table only, which could otherwise make the lookup index
// past the end of the pools. It compares lengths, not order: swapping two rows in just one table
// still compiles and hands out the wrong names.
static_assert(std::size(western_pools) == std::size(western_cultures));

}  // namespace

// Finds the pool for a culture, or returns null when the culture is not in western_cultures, so
// callers must test the result before using it. The pointer refers to a constant table that lasts
// for the whole program: it may be kept, and must not be freed. Only constants are read, so
// concurrent calls need no lock.
const NamePool* europe_pool(Culture c)
{
    // A linear scan is enough for fifteen keys. For Culture::italian the first four comparisons
    // fail, i = 4 matches and &western_pools[4] is returned, the row with the Italian lists. If a
    // culture were listed twice, the first row would win and the later one would never be reached.
    for (size_t i = 0; i < std::size(western_cultures); ++i)
        if (western_cultures[i] == c)
            return &western_pools[i];
    // Null means "not one of these cultures", not an error, which lets a caller go on to look
    // elsewhere. Returning a default pool here would hide that and give such people Western names.
    return nullptr;
}

}  // namespace datagen
