#include "../data/tst_TAbsHelpers.h"
#include "tst_SessaoRegistros.h"

#include "access/CoresSistemaPadrao.h"
#include "access/TCad_CoresSistemaUsuario.h"
#include "access/TCad_Usuario.h"
#include "config/TCfg_Parametro.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TDataSet.h"

#include <gtest/gtest.h>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

class TemasGravados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestSupport::IniciarSessaoRegistros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(
            u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (1, 'ANA', 'S')"_s);
        FObservador->Executar(
            u"insert into SYS_USUARIO (ID, NOME, TIPO, FK_FUNCIONARIO) values (1, 'ANA', 0, 1)"_s);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FUsuario.reset(TBaseSistema::Create<TCad_Usuario>(nullptr));
        FCores = TBaseSistema::Create<TCad_CoresSistemaUsuario>(FUsuario.get());
    }

    void TearDown() override
    {
        FUsuario.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // The user's row as stored, read back through the record.
    const TDataSet &Linha(const QString &pColunas, const QString &pValores)
    {
        FObservador->Executar(u"delete from SYS_CORES"_s);
        FObservador->Executar(u"insert into SYS_CORES (ID, FK_USUARIO, "_s + pColunas + u") values (1, 1, "_s
            + pValores + u')');
        FUsuario->LoadFromDBChildrens({ Variant(1) });
        return *FCores->DtSet();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TCad_Usuario> FUsuario;
    TCad_CoresSistemaUsuario *FCores = nullptr;
};

TEST_F(TemasGravados, NewRowDefaultsAndIsWrittenWithTheUser)
{
    FUsuario->LoadFromDBChildrens({ Variant(1) });
    FUsuario->Editar();
    FCores->Incluir();
    EXPECT_EQ(FCores->Campo(u"NOME_TEMA_AVANCADO"_s)->AsString(), u"Windows"_s);
    EXPECT_EQ(FCores->Campo(u"MENU_DINAMICO"_s)->AsInteger(), 0);
    EXPECT_EQ(FCores->Campo(u"MENU_DINAMICO"_s)->Text(), u"Automático"_s);
    EXPECT_EQ(FCores->Campo(u"MODELO_NAVEGACAO"_s)->Text(), u"Abas"_s);
    EXPECT_EQ(FCores->Campo(u"TIPO"_s)->Text(), u"Padrao"_s);
    FCores->Campo(u"TIPO"_s)->SetText(u"Dashboard 2.0"_s);
    FCores->Campo(u"TEMA"_s)->SetAsInteger(20);
    FUsuario->Gravar();
    FUsuario->SendToDB();
    EXPECT_EQ(FObservador->Valor(u"select FK_USUARIO from SYS_CORES"_s).AsInteger(), 1);
    EXPECT_EQ(FObservador->Valor(u"select TIPO from SYS_CORES"_s).AsInteger(), 3);
    EXPECT_EQ(FObservador->Valor(u"select ID from SYS_CORES"_s).AsInteger(), 1); // GEN_SYS_CORES_ID
}

TEST_F(TemasGravados, OrdinalTextsCompareExactly)
{
    Linha(u"TIPO, MODELO_NAVEGACAO"_s, u"0, 0"_s);
    FUsuario->Editar();
    FCores->Editar();
    TField &navegacao = *FCores->Campo(u"MODELO_NAVEGACAO"_s);
    navegacao.SetText(u"lista"_s);
    EXPECT_EQ(navegacao.AsInteger(), -1);
    navegacao.SetText(u"Lista"_s);
    EXPECT_EQ(navegacao.AsInteger(), 1);
    FCores->Campo(u"MENU_DINAMICO"_s)->SetText(u"Nao"_s);
    EXPECT_EQ(FCores->Campo(u"MENU_DINAMICO"_s)->AsInteger(), -1);
    FCores->Campo(u"TIPO"_s)->SetAsInteger(7);
    EXPECT_EQ(FCores->Campo(u"TIPO"_s)->Text(), QString());
    FUsuario->Cancelar();
}

TEST_F(TemasGravados, DashboardRowTakesItsCatalogueThemeOrOceanBlue)
{
    const struct {
        const char *Tema;
        int Esperado;
    } casos[] = { { "null", 13 }, { "-1", 13 }, { "0", 13 }, { "12", 13 }, { "26", 13 }, { "99", 13 },
        { "13", 13 }, { "20", 20 }, { "25", 25 } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Tema);
        TCoresSistema cores;
        cores.Descricao = u"inicial"_s;
        cores.KeyboardSize = 7;
        const TDataSet &linha
            = Linha(u"TIPO, TEMA, COR_TITULO"_s, u"3, "_s + QString::fromLatin1(caso.Tema) + u", 42"_s);
        TTemaSistema::Aplicar(linha, true, cores);
        const TCoresSistema &tema = CoresSistemaPadrao()[caso.Esperado];
        EXPECT_EQ(cores.Tipo, TSysTheme::TSysTheme_Dashboard2);
        EXPECT_EQ(cores.CorTitulo, tema.CorTitulo);
        EXPECT_EQ(cores.CorCard, tema.CorCard);
        EXPECT_EQ(cores.CorFocoEdit, tema.CorFocoEdit);
        EXPECT_EQ(cores.CorDestaque, tema.CorDestaque);
        EXPECT_EQ(cores.FontName, u"Tahoma"_s);
        EXPECT_EQ(cores.Descricao, u"inicial"_s);
        EXPECT_EQ(cores.KeyboardSize, 7);
    }
}

TEST_F(TemasGravados, EveryOtherRowIsClassicWithWhiteCardsAndFlatLook)
{
    for (const char *tipo : { "0", "1", "2", "3" }) {
        SCOPED_TRACE(tipo);
        TCoresSistema cores;
        cores.Tipo = TSysTheme::TSysTheme_Dashboard2;
        cores.Flat = false;
        cores.CorReadOnly = 0x123456;
        const TDataSet &linha = Linha(u"TIPO, TEMA, NOME_TEMA_AVANCADO, COR_TITULO, COR_FUNDO, ESTILO_FONT, "
                                      "MODELO_NAVEGACAO"_s,
            QString::fromLatin1(tipo) + u", 5, 'Carbon', 255, null, 'Verdana', 1"_s);
        // A dashboard row counts as classic where the program offers no dashboard layout.
        TTemaSistema::Aplicar(linha, false, cores);
        EXPECT_EQ(cores.Tipo, TSysTheme::TSysTheme_Padrao);
        EXPECT_EQ(cores.ThemaAvancado, u"Carbon"_s);
        EXPECT_EQ(cores.CorTitulo, 255);
        EXPECT_EQ(cores.CorFundo, 0);
        EXPECT_EQ(cores.FontName, u"Verdana"_s);
        EXPECT_EQ(cores.ModeloNavegacao, TNavegacao::TNav_Lista);
        EXPECT_EQ(cores.CorCard, 0xFFFFFF);
        EXPECT_TRUE(cores.Flat);
        EXPECT_EQ(cores.CorReadOnly, 0x123456);
    }
}

TEST_F(TemasGravados, OnlyABackgroundImageThatIsNotBlankReplacesTheStartImage)
{
    TCoresSistema cores;
    cores.ImagemInicial = "anterior";
    TTemaSistema::Aplicar(Linha(u"TIPO, IMAGEM_FUNDO"_s, u"0, '   '"_s), false, cores);
    EXPECT_EQ(cores.ImagemInicial, QByteArray("anterior"));
    TTemaSistema::Aplicar(Linha(u"TIPO, IMAGEM_FUNDO"_s, u"0, 'JPEG'"_s), false, cores);
    EXPECT_EQ(cores.ImagemInicial, QByteArray("JPEG"));
}

TEST_F(TemasGravados, SystemRowIsADetailOfTheParameterRecord)
{
    FObservador->Executar(u"insert into PARAMETROS (ID) values (1)"_s);
    FObservador->Executar(
        u"insert into SYS_CORES_PARAMETROS (ID, FK_PARAMETROS, TIPO, TEMA) values (5, 1, 3, 21)"_s);
    std::unique_ptr<TCfg_Parametro> parametro(TBaseSistema::Create<TCfg_Parametro>(nullptr));
    auto *sistema = TBaseSistema::Create<TCad_CoresSistemaParametros>(parametro.get());
    sistema->LoadFromDB({});
    ASSERT_EQ(sistema->DtSet()->RecordCount(), 1);
    EXPECT_EQ(sistema->Campo(u"TIPO"_s)->Text(), u"Dashboard 2.0"_s);
    EXPECT_EQ(TTemaSistema::TemaDashboard(*sistema->DtSet()), 21);
    parametro->LoadFromDB({ Variant(1) });
    parametro->Editar();
    sistema->Incluir();
    EXPECT_EQ(sistema->Campo(u"NOME_TEMA_AVANCADO"_s)->AsString(), u"Windows"_s);
    EXPECT_EQ(sistema->DtSet()->FindField(u"MENU_DINAMICO"_s), nullptr);
    parametro->Gravar();
    parametro->SendToDB();
    EXPECT_EQ(FObservador->Valor(u"select count(*) from SYS_CORES_PARAMETROS where FK_PARAMETROS = 1"_s)
                  .AsInteger(),
        2);
}

} // namespace
