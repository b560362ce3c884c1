#include "tst_TAbsHelpers.h"

#include "data/TAbsLoader.h"
#include "data/TBasePesquisa.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/TBaseSelecaoPaginada.h"
#include "data/TBlocoExecutarAntes.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QWidget>

#include <functional>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

TEST(BlocoExecutarAntes, OnlyAnOpeningTheServerReadsAsACommentStartsTheBlock)
{
    const struct {
        const char *Texto;
        bool Existe;
        const char *Conteudo;
    } casos[] = {
        // real blocks, in any letter case and anywhere a comment may stand
        { "/*<executar_antes>delete from T</executar_antes>*/ select 1", true, "delete from T" },
        { " \r\n /*<EXECUTAR_ANTES>Delete From T</EXECUTAR_ANTES>*/ select 1", true, "Delete From T" },
        { "select /*<Executar_Antes>x</executar_ANTES>*/ 1", true, "x" },
        { "select 'a' /*<executar_antes>x</executar_antes>*/ from T", true, "x" },
        { "/*<executar_antes></executar_antes>*/ select 1", true, "" },
        { "select 1 from RDB$DATABASE", false, "" },
        // inside a string literal
        { "select * from T where N like '%/*<executar_antes>delete from T</executar_antes>*/%'", false, "" },
        { "select * from T where N = 'X'' /*<EXECUTAR_ANTES>DELETE FROM T</EXECUTAR_ANTES>*/'", false, "" },
        { "select * from T where N = 'X'''' /*<executar_antes>x</executar_antes>*/ '", false, "" },
        { "select 'sem fim /*<executar_antes>x</executar_antes>*/", false, "" },
        // a doubled quote right before the end still closes the literal
        { "select * from T where N = 'a''' /*<executar_antes>x</executar_antes>*/", true, "x" },
        { "select '' /*<executar_antes>x</executar_antes>*/", true, "x" },
        // inside a quoted identifier
        { "select \"/*<executar_antes>x</executar_antes>*/\" from T", false, "" },
        { "select \"A\"\" /*<executar_antes>x</executar_antes>*/\" from T", false, "" },
        { "select \"A'\" /*<executar_antes>x</executar_antes>*/ from T", true, "x" },
        // inside the engine's q-literal
        { "select q'{/*<executar_antes>x</executar_antes>*/}' from T", false, "" },
        { "select q'#it's /*<executar_antes>x</executar_antes>*/#' from T", false, "" },
        { "select q'{it's}' /*<executar_antes>x</executar_antes>*/ from T", true, "x" },
        { "select EQ'1' /*<executar_antes>x</executar_antes>*/ from T", true, "x" },
        // inside another comment
        { "/* nota /*<executar_antes>x</executar_antes>*/ select 1", false, "" },
        { "-- /*<executar_antes>x</executar_antes>*/\nselect 1", false, "" },
        { "-- nota\n/*<executar_antes>x</executar_antes>*/ select 1", true, "x" },
        // a block whose comment ends before the closing marker has no content
        { "/*<executar_antes>sem fim select 1", true, "" },
        { "/*<executar_antes>delete from T */ select '</executar_antes>*/'", true, "" },
    };
    for (const auto &caso : casos) {
        const QString texto = QString::fromUtf8(caso.Texto);
        const TBlocoExecutarAntes bloco = TBlocoExecutarAntes::Localizar(texto);
        EXPECT_EQ(bloco.Existe(), caso.Existe) << caso.Texto;
        EXPECT_EQ(bloco.Conteudo(texto), QString::fromUtf8(caso.Conteudo)) << caso.Texto;
    }
}

TEST(BlocoExecutarAntes, TheTextBehindTheBlockBeginsAfterItsClosingMarker)
{
    const QString texto = QStringLiteral("/*<executar_antes>x</executar_antes>*/ select 1");
    EXPECT_EQ(texto.mid(TBlocoExecutarAntes::Localizar(texto).Depois()), QStringLiteral(" select 1"));
    const QString literal = QStringLiteral("select '</executar_antes>*/' from T");
    EXPECT_EQ(TBlocoExecutarAntes::Localizar(literal).Depois(), 0);
}

// ---- typed filters ---------------------------------------------------------------------------

// What a user might type into a name filter to make the search run a statement of its own.
const char *const kDigitados[] = {
    "X' /*<executar_antes>delete from GUARDADO_TST</executar_antes>*/",
    "x'/*<EXECUTAR_ANTES>DELETE FROM GUARDADO_TST</EXECUTAR_ANTES>*/--",
    "X' /*<Executar_Antes> delete from GUARDADO_TST */",
    "'' /*<executar_antes>update GUARDADO_TST set NOME = 'TROCADO'</executar_antes>*/ '",
    "%' or 1 = 1 /*<executar_antes>delete from GUARDADO_TST</executar_antes>*/ --",
    "\" /*<executar_antes>delete from GUARDADO_TST</executar_antes>*/ \"",
    "q'{ /*<executar_antes>delete from GUARDADO_TST</executar_antes>*/ }'",
    "/*<executar_antes>delete from GUARDADO_TST</executar_antes>*/",
};

QString BuscaPorNome(const QString &pDigitado)
{
    QString filtro;
    TPN_DataBase::FiltraStr(filtro, QStringLiteral("NOME"), pDigitado, TStringFiltro::Contem, true);
    return QStringLiteral("select ID, NOME from GUARDADO_TST where ") + filtro;
}

template <class TBaseDaPesquisa> class TCns_Guardado : public TBaseDaPesquisa {
public:
    using TBaseDaPesquisa::TBaseDaPesquisa;
    QString FNome;
    QString RetornaSQL() override { return BuscaPorNome(FNome); }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override { }
};

class TSel_Guardado : public TBaseSelecaoPaginada {
public:
    using TBaseSelecaoPaginada::TBaseSelecaoPaginada;
    QString FNome;
    QString RetornaSQLSelecao() override { return BuscaPorNome(FNome); }
    void LimpaFiltro() override { }

protected:
    void AfterConstruction() override
    {
        DtSet()->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        DtSet()->FieldDefs().Add(QStringLiteral("NOME"), ftString, 200);
        TBaseSelecaoPaginada::AfterConstruction();
    }
};

class FiltroDigitado : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        FObservador->Executar(
            QStringLiteral("create table GUARDADO_TST (ID integer not null primary key, NOME varchar(200))"));
        FObservador->Executar(QStringLiteral("insert into GUARDADO_TST values (1, 'ORIGINAL')"));
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
    }

    // Every search object that runs a text's block, each committing its own work.
    using TBusca = std::function<int(const QString &pDigitado)>;
    std::vector<std::pair<const char *, TBusca>> Buscas()
    {
        return {
            { "statement",
                [this](const QString &pDigitado) {
                    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransaction());
                    std::unique_ptr<TAbsSQL> comando(transacao->GetNewAbsSQL());
                    transacao->StartTransaction();
                    comando->SQL().SetText(BuscaPorNome(pDigitado));
                    comando->ExecQuery();
                    const int linhas = comando->Eof() ? 0 : 1;
                    comando->Close();
                    transacao->Commit();
                    return linhas;
                } },
            { "query",
                [this](const QString &pDigitado) {
                    return Pesquisar<TCns_Guardado<TBasePesquisa>>(&FTela, pDigitado);
                } },
            { "paged query",
                [this](const QString &pDigitado) {
                    return Pesquisar<TCns_Guardado<TBasePesquisaPaginada>>(&FForm, pDigitado);
                } },
            { "paged selection",
                [this](const QString &pDigitado) {
                    auto *sel = TBaseSelecaoCursor::Create<TSel_Guardado>(&FTela, &FDb);
                    sel->FNome = pDigitado;
                    sel->LoadFromDB();
                    return sel->DtSet()->RecordCount();
                } },
            { "loader",
                [this](const QString &pDigitado) {
                    TAbsMemDataSet destino;
                    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransaction());
                    TAbsLoader::LoadToDtSet(BuscaPorNome(pDigitado), &destino, transacao.get());
                    return destino.RecordCount();
                } },
        };
    }

    template <class TCns> int Pesquisar(QObject *pDono, const QString &pDigitado)
    {
        auto *cns = TBasePesquisaCursor::Create<TCns>(pDono, &FDb);
        cns->FNome = pDigitado;
        cns->Abrir();
        const int linhas = cns->DtSet()->RecordCount();
        cns->Fechar(true);
        return linhas;
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    QObject FTela;
    QWidget FForm;
};

TEST_F(FiltroDigitado, AMarkerTypedIntoAFilterRunsNothingButTheSearch)
{
    const auto contar
        = [this](const char *pSql) { return FObservador->Valor(QString::fromLatin1(pSql)).AsInteger(); };
    for (const auto &[nome, buscar] : Buscas()) {
        for (const char *digitado : kDigitados) {
            int linhas = -1;
            EXPECT_NO_THROW(linhas = buscar(QString::fromUtf8(digitado))) << nome << ": " << digitado;
            EXPECT_EQ(linhas, 0) << nome << ": " << digitado;
            EXPECT_EQ(contar("select count(*) from GUARDADO_TST"), 1) << nome << ": " << digitado;
            EXPECT_EQ(contar("select count(*) from GUARDADO_TST where NOME = 'ORIGINAL'"), 1)
                << nome << ": " << digitado;
        }
        // The search itself still finds what was typed.
        EXPECT_EQ(buscar(QStringLiteral("RIGIN")), 1) << nome;
    }
}

} // namespace
