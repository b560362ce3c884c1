#include "CadastroTeste.h"

#include "customers/TCns_Cadastro.h"

#include <limits>

using TestCadastro::TBaseCadastro;

namespace {

// Parties whose search keys the database builds from their names and addresses.
class Pesquisa : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar({
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, STATUS_SISTEMAS, "
            "CHK_CLIENTE, "
            "CHK_SISTEMAS, EMITE_NOTA) values (10, 'ALFA BETA', 'LOJA UM', '11.222.333/0001-81', 1, 1, 'S', "
            "'S', 'S')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, STATUS_SISTEMAS, CHK_CLIENTE, "
            "CHK_SISTEMAS, "
            "EMITE_NOTA) values (11, 'BETA ALFA', 'LOJA DOIS', 1, 1, 'S', 'S', 'N')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, STATUS_SISTEMAS, CHK_CLIENTE, "
            "CHK_SISTEMAS) "
            "values (12, 'GAMA INATIVA', 'GAMA', 1, 2, 'S', 'S')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, STATUS_SISTEMAS, CHK_CLIENTE, "
            "CHK_SISTEMAS) "
            "values (13, 'LOJA OU', 'ZETA', 1, 1, 'S', 'S')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, STATUS_SISTEMAS, CHK_CLIENTE, "
            "CHK_SISTEMAS) "
            "values (14, 'SEM ENDERECO', 'DELTA', 1, 1, 'S', 'S')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, STATUS_SISTEMAS, CHK_CLIENTE, "
            "CHK_SISTEMAS) "
            "values (15, 'CAFE D''AGUA', 'DAGUA', 1, 1, 'S', 'S')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE) "
            "values (1, 10, 0, 'RUA BETA', 'LAGES', 'SC', '(49) 3222-1100')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF) "
            "values (2, 11, 0, 'RUA SOL', 'LAGES', 'SC')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, CELULAR) "
            "values (3, 11, 1, 'RUA COBRANCA', 'LAGES', 'SC', '(48)99912-3456')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF) "
            "values (4, 12, 0, 'RUA GAMA', 'LAGES', 'SC')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF) "
            "values (5, 13, 0, 'RUA ZETA', 'BLUMENAU', 'SC')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF) "
            "values (6, 15, 0, 'RUA RIO', 'BLUMENAU', 'SP')",
        });
    }

    template <class T = TCns_Cadastro> std::unique_ptr<T> Nova()
    {
        return std::unique_ptr<T>(TBasePesquisa::Create<T>(nullptr));
    }

    // The IDs found, in the order of the result.
    static QStringList Ids(TCns_Cadastro &pBusca)
    {
        QStringList ids;
        TDataSet &linhas = *pBusca.DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(QStringLiteral("ID")).AsString();
        return ids;
    }

    QStringList Palavras(const QStringList &pPalavras)
    {
        auto busca = Nova();
        busca->ChaveConsulta = pPalavras;
        busca->Abrir();
        return Ids(*busca);
    }

    // What the score must be: every occurrence offset of the four forms in both keys, weighted.
    qint64 Pontos(int pId, const QStringList &pPalavras)
    {
        const QString cadastro
            = Valor(QStringLiteral("select CHAVE_CONSULTA from CADASTRO where ID = %1").arg(pId)).AsString();
        const QString endereco = Valor(QStringLiteral("select CHAVE_CONSULTA from CADASTRO_ENDERECO where "
                                                      "FK_CADASTRO = %1 and TIPO_ENDERECO = 0")
                                           .arg(pId))
                                     .AsString();
        qint64 total = 0;
        for (const QString &palavra : pPalavras) {
            const QStringList formas = { u'|' + palavra + u'|', palavra + u'|', palavra, u'|' + palavra };
            for (int i = 0; i < 4; ++i) {
                total += 3000 * (cadastro.indexOf(formas[i]) + 1);
                total += (i == 0 ? 300 : 75) * (endereco.indexOf(formas[i]) + 1);
            }
        }
        return total;
    }
};

TEST_F(Pesquisa, FreeTextRanksByTheWeightedPositionOfEachWord)
{
    auto busca = Nova();
    busca->ChaveConsulta = { QStringLiteral("BETA") };
    busca->Abrir();
    ASSERT_EQ(Ids(*busca), QStringList({ QStringLiteral("10"), QStringLiteral("11") }))
        << "the later word in the key ranks first";
    TDataSet &linhas = *busca->DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int id = linhas.FieldByName(QStringLiteral("ID")).AsInteger();
        EXPECT_EQ(linhas.FieldByName(QStringLiteral("CONSULTA")).AsLargeInt(),
            Pontos(id, { QStringLiteral("BETA") }))
            << id;
    }
    EXPECT_TRUE(busca->ChaveConsulta.isEmpty()) << "one opening only";
    busca->Abrir();
    EXPECT_EQ(Ids(*busca).size(), 7) << "the next opening is the classic search without filters";
}

// The keys are upper case: a word typed in lower case matches and scores as it does upper-cased.
TEST_F(Pesquisa, AWordInLowerCaseRanksAsInUpperCase)
{
    auto busca = Nova();
    busca->ChaveConsulta = { QStringLiteral("beta") };
    busca->Abrir();
    ASSERT_EQ(Ids(*busca), QStringList({ QStringLiteral("10"), QStringLiteral("11") }));
    TDataSet &linhas = *busca->DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int id = linhas.FieldByName(QStringLiteral("ID")).AsInteger();
        EXPECT_EQ(linhas.FieldByName(QStringLiteral("CONSULTA")).AsLargeInt(),
            Pontos(id, { QStringLiteral("BETA") }))
            << id;
    }
}

// Parties written in the reverse of their rank, the words at many places of either key and in
// every form: the rows come by score, highest first, and each score is the weighted sum.
TEST_F(Pesquisa, ManyPartiesComeRankedWhereverTheWordsStand)
{
    const QStringList palavras = { QStringLiteral("SOL"), QStringLiteral("MAR") };
    for (int i = 0; i < 24; ++i) {
        const QString recheio(i, QLatin1Char('X'));
        const QString nome = i % 3 == 0 ? recheio + QStringLiteral(" SOL") // a whole word
            : i % 3 == 1 ? recheio + QStringLiteral("SOLAR MAR") // a beginning, then another word
                         : QStringLiteral("GIRASSOL ") + recheio; // an ending
        FObservador->Executar(
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, STATUS_SISTEMAS) "
                           "values (%1, '%2', 1, 1)")
                .arg(100 + i)
                .arg(nome));
        if (i % 2 == 0)
            FObservador->Executar(
                QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, "
                               "LOGRADOURO) values (%1, %1, 0, 'RUA %2 DO MAR')")
                    .arg(100 + i)
                    .arg(recheio));
    }
    auto busca = Nova();
    busca->ChaveConsulta = palavras;
    busca->Abrir();
    TDataSet &linhas = *busca->DtSet();
    qint64 anterior = std::numeric_limits<qint64>::max();
    int achados = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int id = linhas.FieldByName(QStringLiteral("ID")).AsInteger();
        if (id < 100)
            continue;
        ++achados;
        const TField &consulta = linhas.FieldByName(QStringLiteral("CONSULTA"));
        if (id % 2 == 1) {
            EXPECT_TRUE(consulta.IsNull()) << id << ": no billing address, no score";
            continue;
        }
        EXPECT_EQ(consulta.AsLargeInt(), Pontos(id, palavras)) << id;
        EXPECT_LE(consulta.AsLargeInt(), anterior) << id;
        anterior = consulta.AsLargeInt();
    }
    EXPECT_EQ(achados, 24);
}

TEST_F(Pesquisa, SeparatorWordsSplitGroupsAndAreNotSearched)
{
    const struct {
        QStringList Palavras;
        QStringList Esperado;
    } casos[] = {
        { { QStringLiteral("ZETA"), QStringLiteral("ou"), QStringLiteral("RIO") },
            { QStringLiteral("13"), QStringLiteral("15") } },
        { { QStringLiteral("ZETA"), QStringLiteral(";"), QStringLiteral(" ") }, { QStringLiteral("13") } },
        // Nothing left to look for: the classic search without filters.
        { { QStringLiteral("OU") },
            { QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15") } },
        { { QStringLiteral(" DAGUA ") }, { QStringLiteral("15") } },
        // A quote separates words in the keys, so the typed word with it is found nowhere, and fails nothing.
        { { QStringLiteral("D'AGUA") }, {} },
        { { QStringLiteral("x' or 1=1 --") }, {} },
    };
    for (const auto &caso : casos) {
        QStringList achados = Palavras(caso.Palavras);
        achados.sort();
        EXPECT_EQ(achados, caso.Esperado) << caso.Palavras.join(u'|').toStdString();
    }
}

TEST_F(Pesquisa, FreeTextKeepsActivePartiesAndIgnoresClassicFilters)
{
    auto busca = Nova();
    busca->ChaveConsulta = { QStringLiteral("GAMA"), QStringLiteral("BETA") };
    busca->Razao = QStringLiteral("NINGUEM");
    busca->ID = 999;
    busca->UF = QStringLiteral("RS");
    busca->Abrir();
    QStringList achados = Ids(*busca);
    achados.sort();
    EXPECT_EQ(achados, QStringList({ QStringLiteral("10"), QStringLiteral("11") })) << "12 is inactive";
    busca->ChaveConsulta = { QStringLiteral("BETA") };
    busca->Telefone = QStringLiteral("4932221100");
    busca->Abrir();
    EXPECT_EQ(Ids(*busca), QStringList({ QStringLiteral("10") })) << "the phone still applies";
}

TEST_F(Pesquisa, PhoneDigitsMatchAnyAddressWhateverItsMask)
{
    auto busca = Nova();
    busca->Telefone = QStringLiteral("48999123456");
    busca->Abrir();
    EXPECT_EQ(Ids(*busca), QStringList({ QStringLiteral("11") })) << "the collection address's mobile";
}

TEST_F(Pesquisa, ClassicFilters)
{
    const struct {
        const char *Caso;
        std::function<void(TCns_Cadastro &)> Filtrar;
        QStringList Esperado;
    } casos[] = {
        { "name begins",
            [](TCns_Cadastro &b) {
                b.Razao = QStringLiteral("BETA");
                b.RazaoTipo = TStringFiltro::IniciaCom;
            },
            { QStringLiteral("11") } },
        { "name contains", [](TCns_Cadastro &b) { b.Razao = QStringLiteral("ALFA"); },
            { QStringLiteral("10"), QStringLiteral("11") } },
        { "trade name", [](TCns_Cadastro &b) { b.Fantasia = QStringLiteral("DOIS"); },
            { QStringLiteral("11") } },
        { "tax number part", [](TCns_Cadastro &b) { b.CNPJ_CPF = QStringLiteral("333/0001"); },
            { QStringLiteral("10") } },
        { "state exactly", [](TCns_Cadastro &b) { b.UF = QStringLiteral("SP"); }, { QStringLiteral("15") } },
        { "city", [](TCns_Cadastro &b) { b.Cidade = QStringLiteral("BLUM"); },
            { QStringLiteral("13"), QStringLiteral("15") } },
        { "inactive", [](TCns_Cadastro &b) { b.Status = 2; }, { QStringLiteral("12") } },
        { "no invoice", [](TCns_Cadastro &b) { b.EmiteNota = 1; },
            { QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                QStringLiteral("14"), QStringLiteral("15") } },
        { "code",
            [](TCns_Cadastro &b) {
                b.ID = 14;
                b.Ordem = TConsultaOrdem::CnsOrdem_ID;
            },
            { QStringLiteral("14") } },
        { "typed quote", [](TCns_Cadastro &b) { b.Razao = QStringLiteral("D'AGUA"); },
            { QStringLiteral("15") } },
    };
    for (const auto &caso : casos) {
        auto busca = Nova();
        caso.Filtrar(*busca);
        busca->Abrir();
        QStringList achados = Ids(*busca);
        achados.sort();
        EXPECT_EQ(achados, caso.Esperado) << caso.Caso;
    }
}

TEST_F(Pesquisa, CustomersNeedABillingAddress)
{
    auto cadastro = Nova();
    cadastro->ChaveConsulta = { QStringLiteral("DELTA") };
    cadastro->Abrir();
    ASSERT_EQ(Ids(*cadastro), QStringList({ QStringLiteral("14") }));
    EXPECT_TRUE(cadastro->DtSet()->FieldByName(QStringLiteral("CONSULTA")).IsNull()) << "no address part";
    auto cliente = Nova<TCns_Cliente>();
    cliente->ChaveConsulta = { QStringLiteral("DELTA") };
    cliente->Abrir();
    EXPECT_TRUE(Ids(*cliente).isEmpty());
    cliente->Abrir();
    EXPECT_EQ(Ids(*cliente).size(), 5);
    EXPECT_EQ(
        cliente->DtSet()->FieldByName(QStringLiteral("LKP_OPERACAO")).DisplayText(), QStringLiteral("NAO"));
}

TEST_F(Pesquisa, CustomerFiltersJoinWhatTheyNeed)
{
    auto cliente = Nova<TCns_Cliente>();
    cliente->CNPJ_CPF = QStringLiteral("11.222");
    cliente->ChaveConsulta = { QStringLiteral("BETA") };
    const QString filtro = cliente->RetornaFiltro();
    EXPECT_TRUE(filtro.startsWith(QStringLiteral("(Cad.CNPJ_CPF like :"))) << filtro.toStdString();
    EXPECT_TRUE(filtro.contains(QStringLiteral(") and (((position(:"))) << filtro.toStdString();
    EXPECT_EQ(cliente->CNPJ_CPF, QStringLiteral("11.222"));
    cliente->Abrir();
    EXPECT_EQ(Ids(*cliente), QStringList({ QStringLiteral("10") }));
    Executar(
        { "insert into CADASTRO_AGENDA (ID, FK_CADASTRO, DATA_HORA) values (1, 11, '2026-03-02 00:00:00')" });
    cliente->DataAgendaFim = Rtl::EncodeDate(2026, 3, 2);
    EXPECT_TRUE(cliente->RetornaSQL().contains(QStringLiteral("join CADASTRO_AGENDA CadAg")));
    cliente->Abrir();
    EXPECT_EQ(Ids(*cliente), QStringList({ QStringLiteral("11") }));
}

} // namespace
