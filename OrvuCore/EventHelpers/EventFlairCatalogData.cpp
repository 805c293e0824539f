// The flair catalogue's keyword table, in catalogue order. Each row is the
// flair's id and its keywords for en, de, es, fr, it, ja, pl, pt, zh, ar, ko,
// nl and vi, separated by "|".

namespace orvu::flair_catalog_data {

// Holds the text rows from which the flair catalogue is built, together with their number. The
// catalogue builder walks the rows by index, decodes each as UTF-8, cuts it at "|" and takes the
// columns by position, then cuts each column at its commas into keywords. Nothing here checks the
// format, so a slip in a row shows only as keywords under the wrong language or flair. Row order
// matters as well, because between equally long matches the earlier row wins.
extern const char* const kRows[];
// A const object at namespace scope is private to its source file unless it was declared extern
// before. These two declarations give the definitions below external linkage, so that
// EventFlairCatalog.cpp, which repeats them, can link to them.
extern const int kRowCount;

// Adjacent literals join into one string, so a row runs until a comma outside the quotes. Leaving
// that comma out merges two rows, and losing a "|" at a line break moves the later languages by
// one column. In the "bowling" row, column 0 gives the id, column 1 the English "bowling" and
// column 2 the German "bowling" and "kegeln". Keywords are folded when the catalogue is built, so
// case and accents need no variants here, but simplified and traditional Chinese forms are listed
// separately.
const char* const kRows[] = {
    "coffee|coffee,espresso,cappuccino,latte,americano|kaffee,espresso,cappuccino|cafe,cafecito,espresso"
    "|cafe,expresso,cappuccino|caffe,espresso,cappuccino|コーヒー,カフェ,珈琲|kawa,kawka,kawusia,espresso"
    "|cafe,cafezinho,expresso|咖啡|قهوة,اسبريسو,كابتشينو|커피,카페,에스프레소,라떼|koffie,espresso,"
    "cappuccino,latte"
    "|ca phe,cafe,cappuccino,espresso",
    "breakfast|breakfast,brunch|fruhstuck,brunch|desayuno,brunch|petit dejeuner,brunch|colazione,brunch"
    "|朝食,朝ごはん,ブランチ|sniadanie,brunch|pequeno almoco,cafe da manha,brunch|早餐,早午餐|فطور,افطار"
    "|아침,아침식사,브런치|ontbijt,brunch|an sang,bua sang",
    "lunch|lunch|mittagessen,mittag,lunch|almuerzo,comida|dejeuner|pranzo|昼食,ランチ,昼ごはん|obiad,lunch|"
    "almoco"
    "|午餐,午饭,午飯|غداء|점심,점심식사|lunch,middageten|an trua,bua trua",
    "dinner|dinner,supper|abendessen,dinner|cena|diner,souper|cena|夕食,ディナー,晩ごはん|kolacja|jantar"
    "|晚餐,晚饭,晚飯|عشاء|저녁,저녁식사,디너|diner,avondeten|an toi,bua toi",
    "drinks|drinks,cocktails,happy hour|drinks,cocktails,happy hour,umtrunk|copas,tragos,cocteles"
    "|apero,aperitif,cocktails|aperitivo,cocktail|飲み会,カクテル|drinki,koktajle|bebidas,copos,cocktails,"
    "happy hour"
    "|酒会,鸡尾酒,酒會,雞尾酒|مشروبات,كوكتيل|술자리,칵테일|borrel,drankje,cocktails|nhau,cocktail",
    "beer|beer,beers,pub|bier,kneipe|cerveza,cervezas|biere,pub|birra|ビール|piwo,piwko|cerveja,chope|啤酒|"
    "بيرة"
    "|맥주|bier,biertje|bia",
    "bbq|bbq,barbecue,grill,cookout|grillen,grillparty,barbecue|barbacoa,parrillada,asado|barbecue"
    "|grigliata,barbecue|バーベキュー|grill,grillowanie|churrasco,barbecue|烧烤,燒烤|شواء|바베큐,바비큐"
    "|barbecue,bbq|nuong,tiec nuong",
    "cooking|cooking,cook,baking,bake|kochen,backen,kochkurs|cocinar,cocina,hornear|cuisine,cuisiner,"
    "patisserie"
    "|cucinare,cucina|料理,クッキング|gotowanie,pieczenie|cozinhar,culinaria|做饭,烹饪,烹飪,做飯|طبخ|요리,"
    "베이킹"
    "|koken,bakken|nau an",
    "gym|gym,workout,fitness,crossfit,weights|fitness,training,gym,fitnessstudio|gimnasio,gym,entrenamiento"
    "|salle de sport,musculation,gym,fitness|palestra,allenamento|ジム,筋トレ,トレーニング|siłownia,trening"
    "|academia,ginasio,treino|健身,健身房|جيم,نادي رياضي|헬스,운동,헬스장|sportschool,fitness,gym|tap "
    "gym,phong gym",
    "running|running,run,jog,jogging,marathon|laufen,joggen,lauf|correr,carrera,footing|course,jogging,courir"
    "|corsa,correre|ランニング,ジョギング,マラソン|bieganie,bieg,jogging|corrida,correr|跑步,慢跑,马拉松,"
    "馬拉松"
    "|جري,ركض|달리기,러닝,조깅,마라톤|hardlopen,joggen|chay bo",
    "walk|walk,stroll|spaziergang,spazieren|paseo,caminata|promenade,balade|passeggiata|散歩|spacer"
    "|passeio,caminhada|散步|مشي,نزهة|산책|wandeling|đi bo,đi dao",
    "hiking|hiking,hike,trek,trekking|wandern,wanderung|senderismo,excursion,trekking|randonnee,rando"
    "|escursione,trekking|ハイキング,登山|wedrowka,gory,trekking|caminhada,trilho,trilha|徒步,远足,遠足"
    "|تنزه,رحلة جبلية|등산,하이킹|wandelen,hike|leo nui,đi bo đuong dai",
    "cycling|cycling,bike,biking,bike ride|radfahren,fahrrad,radtour|ciclismo,bici,bicicleta|velo,cyclisme"
    "|ciclismo,bici|サイクリング,自転車|rower,kolarstwo|ciclismo,bicicleta,pedal|骑行,骑车,騎行,單車"
    "|دراجة,ركوب الدراجة|자전거,라이딩|fietsen,fietstocht|đap xe,đua xe đap",
    "swimming|swimming,swim,pool|schwimmen,schwimmbad|natacion,nadar,piscina|natation,piscine,nager"
    "|nuoto,piscina|水泳,スイミング,プール|pływanie,basen|natacao,nadar,piscina|游泳|سباحة|수영|zwemmen|boi,"
    "đi boi",
    "yoga|yoga,pilates|yoga,pilates|yoga,pilates|yoga,pilates|yoga,pilates|ヨガ,ピラティス|joga,pilates"
    "|ioga,yoga,pilates|瑜伽,瑜珈|يوغا|요가,필라테스|yoga,pilates|yoga",
    "climbing|climbing,bouldering,climb|klettern,bouldern|escalada,escalar|escalade,bloc|arrampicata"
    "|クライミング,ボルダリング|wspinaczka,boulder|escalada|攀岩|تسلق|클라이밍,볼더링,암벽등반|klimmen,"
    "boulderen"
    "|leo vach,leo tuong",
    "dancing|dancing,dance,salsa,ballet|tanzen,tanzkurs|baile,bailar,salsa|danse,salsa|ballo,danza,salsa|"
    "ダンス"
    "|taniec,tance,salsa|danca,dancar,salsa|跳舞,舞蹈|رقص|댄스,춤|dansen,dansles|khieu vu,nhay",
    "massage|massage,spa|massage,spa|masaje,spa|massage,spa|massaggio,spa|マッサージ,スパ|masaz,spa|massagem,"
    "spa"
    "|按摩,水疗|مساج,تدليك|마사지,스파|massage,spa|mat xa,massage,spa",
    "haircut|haircut,barber,hairdresser,salon|friseur,haarschnitt,frisor|peluqueria,corte de pelo,barberia"
    "|coiffeur,coupe de cheveux|parrucchiere,barbiere,taglio "
    "capelli|美容院,散髪,ヘアカット|fryzjer,strzyzenie"
    "|cabeleireiro,barbeiro,corte de cabelo|理发,剪发,理髮,剪髮|حلاق,قص "
    "الشعر|미용실,이발,헤어컷|kapper,knippen|cat toc",
    "dentist|dentist,dental|zahnarzt|dentista|dentiste|dentista|歯医者,歯科|dentysta|dentista|牙医,牙醫"
    "|طبيب اسنان,اسنان|치과|tandarts|nha si,nha khoa",
    "sleep|sleep,nap|schlafen,nickerchen|dormir,siesta|dormir,sieste|dormire,pisolino|睡眠,昼寝"
    "|sen,drzemka,spanie|dormir,soneca,cochilo|睡觉,午睡,睡覺|نوم,قيلولة|수면,낮잠|slapen,dutje|ngu,ngu trua",
    "clean|cleaning,clean,chores,laundry|putzen,aufraumen,wasche|limpieza,limpiar|menage,nettoyage"
    "|pulizie,pulire|掃除,洗濯|sprzatanie,pranie|limpeza,faxina|打扫,清洁,打掃,清潔|تنظيف|청소,빨래"
    "|schoonmaken,poetsen|don dep,don nha",
    "repair|repair,fix,maintenance,handyman|reparatur,reparieren|reparacion,arreglar|reparation,bricolage"
    "|riparazione,riparare|修理|naprawa|conserto,reparo|维修,修理,維修|تصليح,صيانة|수리|reparatie,repareren"
    "|sua chua",
    "art|art,painting,drawing,museum,gallery|kunst,malen,museum|arte,pintura,museo|art,peinture,musee"
    "|arte,pittura,museo|美術,アート,美術館|sztuka,malowanie,muzeum|arte,pintura,museu|画画,美术,艺术,美術館,"
    "博物馆"
    "|فن,رسم,متحف|미술,그림,미술관|kunst,schilderen,museum|ve tranh,bao tang,nghe thuat",
    "cinema|cinema,movie,movies,film|kino,film|cine,pelicula|cinema,film|cinema,film|映画,映画館|kino,film"
    "|cinema,filme|电影,电影院,電影|سينما,فيلم|영화,영화관|bioscoop,film|xem phim,rap phim",
    "concert|concert,gig,festival|konzert,festival|concierto,festival|concert,festival|concerto,festival"
    "|コンサート,ライブ|koncert,festiwal|concerto,show,festival|音乐会,演唱会,音樂會,演唱會|حفل موسيقي,حفلة"
    "|콘서트,공연|concert,festival|buoi hoa nhac,concert",
    "bookclub|book club,reading,library|buchclub,lesen,lesekreis|club de lectura,lectura"
    "|club de lecture,lecture|club del libro,lettura|読書会,読書|klub ksiazki,czytanie|clube do livro,leitura"
    "|读书会,讀書會|نادي الكتاب,قراءة|독서모임,독서|boekenclub,leesclub|cau lac bo sach,đoc sach",
    "code|coding,code,hackathon,programming|programmieren,coden,hackathon|programacion,hackathon"
    "|programmation,code,hackathon|programmazione,hackathon|プログラミング,ハッカソン|programowanie,hackathon"
    "|programacao,hackathon|编程,黑客松,編程|برمجة|코딩,프로그래밍,해커톤|programmeren,hackathon|lap trinh",
    "videogaming|gaming,video games,game night,esports|zocken,videospiele,gaming|videojuegos,gaming"
    "|jeux video,gaming|videogiochi,gaming|ゲーム|gry,granie,gaming|videogame,jogos,gaming|游戏,打游戏,遊戲"
    "|العاب فيديو|게임|gamen,gaming|choi game",
    "graduation|graduation,commencement,convocation|abschlussfeier,abschluss,zeugnisverleihung|graduacion"
    "|remise des "
    "diplomes,diplome|laurea,diploma|卒業式,卒業|ukonczenie,obrona,absolutorium|formatura,graduacao"
    "|毕业,毕业典礼,畢業|تخرج|졸업,졸업식|diploma uitreiking,diplomering|tot nghiep",
    "backtoschool|back to school,back2school,first day of school|schulanfang,einschulung"
    "|vuelta al cole,vuelta a clases|rentree,rentree scolaire|rientro a scuola,primo giorno di scuola"
    "|始業式,入学式|rozpoczecie roku szkolnego,powrot do szkoły|volta as aulas|开学,開學|العودة الى المدرسة"
    "|개학,입학식|eerste schooldag|khai giang,tuu truong",
    "birthday|birthday,bday|geburtstag|cumpleanos,cumple|anniversaire|compleanno|誕生日,バースデー"
    "|urodziny,imieniny|aniversario|生日|عيد ميلاد|생일|verjaardag,jarig|sinh nhat",
    "babyshower|baby shower,babyshower|babyparty,babyshower|baby shower,fiesta de bebe|baby shower|baby "
    "shower"
    "|ベビーシャワー|baby shower|cha de bebe,cha de fraldas|迎婴派对,迎嬰派對|حفلة استقبال المولود|베이비샤워"
    "|babyshower,kraamfeest|tiec mung em be",
    "wedding|wedding,marriage|hochzeit|boda|mariage|matrimonio,nozze|結婚式|slub,wesele|casamento|婚礼,婚禮"
    "|زفاف,عرس|결혼식|bruiloft,trouwen|đam cuoi,le cuoi",
    "camping|camping,campfire,tent|camping,zelten|camping,acampada,acampar|camping|campeggio|キャンプ"
    "|biwak,kemping,namiot|acampamento,campismo,camping|露营,露營|تخييم|캠핑|kamperen,camping|cam trai",
    "bowling|bowling|bowling,kegeln|bolos,boliche,bowling|bowling|bowling|ボウリング|kregle,bowling"
    "|boliche,bowling|保龄球,保齡球|بولينج|볼링|bowlen,bowling|bowling",
    "pingpong|ping pong,pingpong,table tennis|tischtennis|ping pong,tenis de mesa|ping pong,tennis de table"
    "|ping pong,tennis tavolo|卓球|tenis stołowy,ping pong|pingue pongue,tenis de mesa|乒乓球|تنس "
    "الطاولة|탁구"
    "|tafeltennis|bong ban",
    "tennis|tennis|tennis|tenis|tennis|tennis|テニス|tenis|tenis|网球,網球|تنس|테니스|tennis|quan vot,tennis",
    "badminton|badminton|badminton,federball|badminton|badminton|badminton,volano|バドミントン"
    "|badminton,kometka|badminton|羽毛球|ريشة طائرة,بادمنتون|배드민턴|badminton|cau long",
    "soccer|soccer,football,futsal|fussball|futbol|foot,football|calcio|サッカー|piłka "
    "nozna,mecz|futebol|足球"
    "|كرة القدم|축구|voetbal|bong đa",
    "basketball|basketball,hoops|basketball|baloncesto,basquet|basket,basketball|basket,pallacanestro"
    "|バスケ,バスケットボール|koszykowka|basquete,basquetebol|篮球,籃球|كرة السلة|농구|basketbal|bong ro",
    "volleyball|volleyball,beach volleyball|volleyball,beachvolleyball|voleibol,voley|volley,volleyball"
    "|pallavolo|バレーボール,バレー|siatkowka|volei,voleibol|排球|كرة الطائرة|배구|volleybal|bong chuyen",
    "baseball|baseball,softball|baseball|beisbol|baseball|baseball|野球|baseball|beisebol|棒球|بيسبول|야구"
    "|honkbal|bong chay",
    "americanfootball|american football,nfl,super bowl|american football,footballspiel|futbol americano"
    "|football americain|football americano|アメフト,アメリカンフットボール|futbol amerykanski|futebol "
    "americano"
    "|美式足球,橄榄球,橄欖球|كرة القدم الامريكية|미식축구|american football|bong bau duc",
    "cricket|cricket|cricket|criquet,cricket|cricket|cricket|クリケット|krykiet|criquete,cricket|板球|كريكيت"
    "|크리켓|cricket|cricket",
    "fieldhockey|field hockey,hockey|hockey,feldhockey|hockey,hockey hierba|hockey,hockey sur gazon"
    "|hockey,hockey su prato|ホッケー|hokej,hokej na trawie|hoquei,hoquei em campo|曲棍球|هوكي|하키,필드하키"
    "|hockey,veldhockey|khuc con cau",
    "golf|golf,driving range|golf|golf|golf|golf|ゴルフ|golf|golfe,golf|高尔夫,高爾夫|غولف,جولف|골프"
    "|golf,golfen|golf,đanh golf",
    "skiing|skiing,ski,snowboard,snowboarding|skifahren,ski,snowboard|esqui,snowboard|ski,snowboard"
    "|sci,snowboard|スキー,スノーボード|narty,snowboard|esqui,snowboard|滑雪|تزلج|스키,스노보드"
    "|skien,skieen,snowboarden|truot tuyet",
    "rowing|rowing,crew|rudern|remo|aviron|canottaggio|ボート,漕艇|wioslarstwo|remo|赛艇,划船,賽艇|تجديف|조정"
    "|roeien|cheo thuyen",
    "kayaking|kayaking,kayak,canoeing,canoe,paddleboarding|kajak,kanu,paddeln|kayak,piragua,canoa"
    "|kayak,canoe|kayak,canoa|カヤック,カヌー|kajak,kajaki,spływ|caiaque,canoagem|皮划艇,划皮艇|كاياك|카약"
    "|kajakken,kanoen|cheo kayak",
    "karate|karate,judo,taekwondo,martial arts,kickboxing|karate,judo,kampfsport|karate,judo,artes marciales"
    "|karate,judo,arts martiaux|karate,judo,arti marziali|空手,柔道|karate,judo,sztuki walki"
    "|karate,judo,artes marciais|空手道,柔道,武术,武術|كاراتيه,جودو|가라테,태권도,유도|karate,judo,vechtsport"
    "|vo thuat,karate",
    "triathlon|triathlon,ironman,duathlon|triathlon|triatlon|triathlon|triathlon|トライアスロン|triathlon"
    "|triatlo|铁人三项,鐵人三項|ترياتلون|철인3종,트라이애슬론|triatlon|ba mon phoi hop",
    "artisticgymnastics|artistic gymnastics,gymnastics|turnen,gerateturnen|gimnasia artistica,gimnasia"
    "|gymnastique artistique,gymnastique|ginnastica artistica,ginnastica|体操"
    "|gimnastyka sportowa,gimnastyka|ginastica artistica,ginastica|体操,體操|جمباز|기계체조,체조"
    "|turnen,gymnastiek|the duc dung cu",
    "rhythmicgymnastics|rhythmic gymnastics|rhythmische sportgymnastik|gimnasia ritmica|gymnastique rythmique"
    "|ginnastica ritmica|新体操|gimnastyka artystyczna|ginastica ritmica|艺术体操,藝術體操|جمباز "
    "ايقاعي|리듬체조"
    "|ritmische gymnastiek|the duc nghe thuat",
    "halloween|halloween,trick or treat|halloween|halloween,noche de brujas|halloween|halloween|ハロウィン"
    "|halloween|halloween,dia das bruxas|万圣节,萬聖節|هالوين|할로윈|halloween|halloween",
    "thanksgiving|thanksgiving,friendsgiving|thanksgiving,erntedankfest|accion de gracias"
    "|thanksgiving,action de grace|ringraziamento|感謝祭|swieto dziekczynienia|acao de gracas|感恩节,感恩節"
    "|عيد الشكر|추수감사절|thanksgiving|le ta on",
    "xmas|christmas,xmas,christmas eve|weihnachten,heiligabend|navidad,nochebuena|noel,reveillon de noel"
    "|natale,vigilia di natale|クリスマス|boze narodzenie,wigilia,swieta|natal,consoada,ceia de natal"
    "|圣诞,圣诞节,聖誕,聖誕節|عيد الميلاد,كريسماس|크리스마스|kerst,kerstmis,kerstavond|giang sinh,noel",
    "xmasparty|christmas party,xmas party,holiday party|weihnachtsfeier,weihnachtsparty"
    "|fiesta de navidad,cena de navidad|fete de noel,soiree de noel|festa di natale,cena di natale"
    "|クリスマスパーティー,忘年会|wigilia firmowa,impreza swiateczna|festa de natal|圣诞派对,聖誕派對"
    "|حفلة الكريسماس|크리스마스파티,송년회|kerstfeest,kerstborrel|tiec giang sinh",
    "newyear|new year,new years eve,nye|silvester,neujahr|ano nuevo,nochevieja|nouvel an,reveillon du nouvel "
    "an"
    "|capodanno|正月,お正月,大晦日|sylwester,nowy rok|ano novo,passagem de ano,reveillon|新年,跨年|راس السنة"
    "|새해,신정|oud en nieuw,oudejaarsavond,nieuwjaar|nam moi,giao thua",
    "chinesenewyear|chinese new year,lunar new year|chinesisches neujahr,neujahrsfest|ano nuevo chino"
    "|nouvel an chinois|capodanno cinese|旧正月,春節|chinski nowy rok|ano novo "
    "chines|春节,农历新年,春節,農曆新年"
    "|السنة الصينية الجديدة|설날,구정|chinees nieuwjaar|tet,tet nguyen đan",
    "islamicnewyear|islamic new year,hijri new year,muharram|islamisches neujahr|ano nuevo islamico"
    "|nouvel an islamique,nouvel an hegirien|capodanno islamico|イスラム新年|nowy rok islamski"
    "|ano novo islamico|伊斯兰新年,伊斯蘭新年|راس السنة الهجرية,السنة الهجرية|이슬람 새해|islamitisch "
    "nieuwjaar"
    "|nam moi hoi giao",
    "nowruz|nowruz,norooz,persian new year|nouruz,nowruz|nouruz,nowruz|norouz,nowruz|nowruz|ノウルーズ|nowruz"
    "|nowruz|诺鲁孜节,諾魯孜節|نوروز|노루즈|nowruz|nowruz",
    "valentinesday|valentines day,valentine,galentines|valentinstag|san valentin,dia de los enamorados"
    "|saint valentin|san valentino|バレンタイン|walentynki|dia dos namorados,valentim|情人节,情人節|عيد الحب"
    "|발렌타인,밸런타인데이|valentijnsdag,valentijn|le tinh nhan,valentine",
    "mardigras|mardi gras,carnival,fat tuesday|karneval,fasching,fastnacht|carnaval,martes de carnaval"
    "|mardi gras,carnaval|carnevale,martedi grasso|カーニバル|tłusty czwartek,karnawal,ostatki|carnaval"
    "|狂欢节,狂歡節|كرنفال|카니발|carnaval|le hoi hoa trang",
    "pride|pride,pride parade,pride month,lgbtq|csd,pride,christopher street day|orgullo,pride"
    "|marche des fiertes,fierte,pride|pride,gay pride|プライド,レインボープライド|parada rownosci,pride"
    "|parada lgbt,orgulho,pride|骄傲游行,驕傲遊行|فخر|퀴어축제,프라이드|pride,gay pride|pride,tu hao",
};

// Derived from the array, so adding or removing a row needs no second edit. It has to be computed
// here, where the array's full size is known; the extern declaration seen by the catalogue builder
// has no bound, and sizeof would not compile there. The value is a compile-time constant, so it is
// ready even if the catalogue is first used during static initialisation.
const int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

}  // namespace orvu::flair_catalog_data
