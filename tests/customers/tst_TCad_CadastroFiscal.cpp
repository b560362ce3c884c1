#include "CadastroTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_CadastroFiscal.h"
#include "customers/TCad_Empresa.h"
#include "customers/TTabelaCodigoFiscal.h"
#include "data/TAbsDtSet.h"

using TestCadastro::TBaseCadastro;

namespace {

const QString kOutroEstado
    = QStringLiteral("Não é possivel associar esse grupo fiscal, por que uma outra empresa com "
                     "estado diferente já está associado a ela!");
const QString kOutroRegime
    = QStringLiteral("Não é possivel associar esse grupo fiscal, por que uma outra empresa, com "
                     "Regime de Apuracao de ICMS, diferente já está associado a ela!");
const QString kOutroRamo
    = QStringLiteral("Existe uma outra empresa com o mesmo Grupo Fiscal porem com outro Ramo de "
                     "Atividade, por favor confira os dados!");
const QString kOutroCRT
    = QStringLiteral("Existe outra empresa Simples Nacional com o mesmo Grupo Fiscal mas o CRT "
                     "diferente!\r\nPara utilizar o mesmo Grupo Fiscal o CRT deve ser o mesmo entre "
                     "as empresas.");

// A new own company with its billing address and fiscal profile; company 2 uses fiscal group 1
// and is configured in SP, Simples Nacional, retail.
class CadastroFiscal : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar({ "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'REVENDA', 0)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) values (2, "
            "'FILIAL', 'S', 1, 2)",
            "insert into CADASTRO_FISCAL (FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT) values (2, 1, 1)" });
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgEmpresa &outra = GSysCfg().Empresa(2);
        outra.UF = QStringLiteral("SP");
        outra.RegimeApuracaoICMS = TCadRegimeApuracaoICMS::CadRegICMS_SIMPLES_NACIONAL;
        outra.RamoAtividade = { TEmpresaRamoAtividade::EmpRmAtv_Varejo };
        FEmpresa = Criar<TCad_Empresa>();
        FEndereco = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(FEmpresa.get());
        FFiscal = TBaseSistema::Create<TCad_CadastroFiscal>(FEmpresa.get());
        FEmpresa->Incluir();
        E("RAZAO_SOCIAL").SetAsString(QStringLiteral("MATRIZ"));
        E("REGIME_APURACAO_ICMS").SetAsInteger(2);
        FFiscal->Incluir();
    }

    TField &E(const char *pCampo) { return *FEmpresa->Campo(QString::fromLatin1(pCampo)); }
    TField &F(const char *pCampo) { return *FFiscal->Campo(QString::fromLatin1(pCampo)); }

    void Endereco(const char *pUF)
    {
        FEndereco->Incluir();
        FEndereco->Campo(QStringLiteral("UF"))->SetAsString(QString::fromLatin1(pUF));
        FEndereco->Gravar();
    }

    // What choosing fiscal group 1 said, "" when it was accepted.
    QString EscolherGrupo()
    {
        try {
            F("FK_PRODUTO_FISCAL_GRUPO").SetAsInteger(1);
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    QString Gravar()
    {
        try {
            FFiscal->Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    std::unique_ptr<TCad_Empresa> FEmpresa;
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
    TCad_CadastroFiscal *FFiscal = nullptr;
};

TEST_F(CadastroFiscal, ANewProfileHasItsDefaults)
{
    for (const char *flag : { "CHK_INDUSTRIAL", "CHK_ATACADO", "CHK_VAREJO", "CHK_PRESTADOR_SERVICO",
             "CHK_IMPORTADOR", "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO" })
        EXPECT_EQ(F(flag).AsString(), QStringLiteral("N")) << flag;
    EXPECT_EQ(F("PERFIL").Text(), QStringLiteral("A"));
    EXPECT_EQ(F("TIPO_ATIVIDADE").AsInteger(), 0);
    EXPECT_EQ(F("DIREITO_CREDITO_IPI").Text(), QStringLiteral("Sim"));
    EXPECT_EQ(F("REGIME_ESCRITURACAO").AsInteger(), 2);
    EXPECT_EQ(F("CLASSIFICACAO_CONTRIBUINTE_IPI").Text(), QStringLiteral("09 - Outros"));
    EXPECT_EQ(F("E115_ZFM_VALOR_DECLARATORIO").Text(),
        QStringLiteral("NA999999 - Não há itens para o estado da empresa"));
    for (const char *zero : { "INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "TIPO_CONTRIBUICAO" })
        EXPECT_EQ(F(zero).AsInteger(), 0) << zero;
}

TEST_F(CadastroFiscal, TheSixLinesOfBusinessExcludeOneAnother)
{
    F("CHK_PRESTADOR_SERVICO").SetAsString(QStringLiteral("S"));
    F("CHK_VAREJO").SetAsString(QStringLiteral("S"));
    F("CHK_ATACADO").SetAsString(QStringLiteral("S"));
    EXPECT_EQ(F("CHK_VAREJO").AsString(), QStringLiteral("N"));
    EXPECT_EQ(F("CHK_PRESTADOR_SERVICO").AsString(), QStringLiteral("S")) << "services are not one of them";
    for (const char *flag : { "CHK_INDUSTRIAL", "CHK_ATACADO", "CHK_VAREJO", "CHK_IMPORTADOR",
             "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO" }) {
        F(flag).SetAsString(QStringLiteral("S"));
        int marcados = 0;
        for (const char *outro : { "CHK_INDUSTRIAL", "CHK_ATACADO", "CHK_VAREJO", "CHK_IMPORTADOR",
                 "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO" })
            marcados += F(outro).AsString() == QStringLiteral("S");
        EXPECT_EQ(marcados, 1) << flag;
    }
    F("CHK_EXPORTADOR").SetAsString(QStringLiteral("N"));
    EXPECT_EQ(F("CHK_DESPOSITO_FECHADO").AsString(), QStringLiteral("S")) << "an 'N' changes nothing else";
}

TEST_F(CadastroFiscal, AFiscalGroupSharedWithAnotherCompanyMustAgreeWithIt)
{
    const struct {
        const char *Caso;
        const char *UF; // nullptr: the billing address has no row
        int Regime;
        const char *Ramo;
        QString Esperado;
        bool GrupoFica;
    } casos[] = {
        { "another state", "SC", 2, "CHK_VAREJO", kOutroEstado, false },
        { "no billing address row", nullptr, 2, "CHK_VAREJO", kOutroEstado, false },
        { "another regime", "SP", 1, "CHK_VAREJO", kOutroRegime, false },
        { "other lines of business", "SP", 2, "CHK_ATACADO", kOutroRamo, true },
        { "the same state, regime and lines", "SP", 2, "CHK_VAREJO", QString(), true },
    };
    for (const auto &caso : casos) {
        FEmpresa->Cancelar();
        FEmpresa->Incluir();
        E("REGIME_APURACAO_ICMS").SetAsInteger(caso.Regime);
        if (caso.UF)
            Endereco(caso.UF);
        FFiscal->Incluir();
        F(caso.Ramo).SetAsString(QStringLiteral("S"));
        EXPECT_EQ(EscolherGrupo(), caso.Esperado) << caso.Caso;
        EXPECT_EQ(!F("FK_PRODUTO_FISCAL_GRUPO").IsNull(), caso.GrupoFica) << caso.Caso;
    }
}

TEST_F(CadastroFiscal, CodedColumnsAndCodeTablesAreShownAndTypedByText)
{
    const struct {
        const char *Campo;
        const char *Texto;
        Variant Esperado;
    } casos[] = {
        { "CRT", "4 - Mei", Variant(3) },
        { "CRT", "5 - Outro", Variant(-1) },
        { "CRT", "", Variant::Null() },
        { "REGISTRO_TRIB_ISSQN", "MEI", Variant(5) },
        { "REGIME_ESCRITURACAO",
            "9 - Regime de Competência - Escrituração detalhada, com base nos registros dos Blocos \"A\", "
            "\"C\", "
            "\"D\" e \"F\"",
            Variant(2) },
        { "DIREITO_CREDITO_IPI", "Não", Variant(QStringLiteral("N")) },
        { "DIREITO_CREDITO_IPI", "Talvez", Variant(QStringLiteral("N")) },
        { "CLASSIFICACAO_CONTRIBUINTE_IPI", "05 - Equiparado a industrial - Por opção", Variant(5) },
        { "CLASSIFICACAO_CONTRIBUINTE_IPI", "99 - Inexistente", Variant(5) },
        { "COD_AJUSTE_APURACAO_E113", "059999 - Inativo 5 - Débito Especial", Variant(5) },
        { "CODIGO_OP_PROP_SUBST_ST_C197",
            "SP10090719 - Ressarcimento de substituição tributária, por estabelecimento de contribuinte "
            "substituído. "
            "Artigos 269 e 270 do RICMS/00.",
            Variant(0) },
        { "CODIGO_OP_PROP_SUBST_ST_C197", "", Variant::Null() },
    };
    for (const auto &caso : casos) {
        F(caso.Campo).SetText(QString::fromUtf8(caso.Texto));
        EXPECT_TRUE(F(caso.Campo).AsVariant() == caso.Esperado) << caso.Campo << " " << caso.Texto;
    }
    F("CRT").SetAsInteger(7);
    EXPECT_EQ(F("CRT").Text(), QString()) << "a value outside the list";
    F("CODIGO_RESSARCIMENTO_ST_E110").SetAsInteger(6);
    EXPECT_EQ(F("CODIGO_RESSARCIMENTO_ST_E110").Text(), QString()) << "a position past the table";
    F("CODIGO_RESSARCIMENTO_ST_E110").SetAsInteger(0);
    EXPECT_EQ(
        F("CODIGO_RESSARCIMENTO_ST_E110").Text(), QStringLiteral("009999 - Inativo 0 - Outros Débitos"));
}

// The built-in tables hold the rows they began with, in their order; rows are only appended.
TEST_F(CadastroFiscal, TheCodeTablesHoldTheirFirstRowsInOrder)
{
    const auto &ipi = TTabelaCodigoFiscal::ClassificacaoContribuinteIPI().Linhas();
    ASSERT_EQ(ipi.size(), 10);
    EXPECT_EQ(ipi.first().Texto(), QStringLiteral("00 - Industrial - Transformação"));
    EXPECT_EQ(ipi.last().Texto(), QStringLiteral("09 - Outros"));
    EXPECT_EQ(ipi[8].InicioVigencia, QStringLiteral("01/01/2020"));
    const auto &ajustes = TTabelaCodigoFiscal::AjusteApuracaoICMS().Linhas();
    ASSERT_GE(ajustes.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ajustes[i].Codigo, QLatin1Char(u'0') + QString::number(i) + QStringLiteral("9999"));
        EXPECT_EQ(ajustes[i].UF, QStringLiteral("XX"));
        EXPECT_TRUE(ajustes[i].Descricao.startsWith(QStringLiteral("Inativo %1 - ").arg(i))) << i;
    }
    const TLinhaCodigoFiscal &declaratorio = TTabelaCodigoFiscal::ValoresDeclaratorios().Linhas().first();
    EXPECT_EQ(declaratorio.Codigo + declaratorio.UF, QStringLiteral("NA999999NA"));
    EXPECT_EQ(TTabelaCodigoFiscal::AjusteDocumentoSP().Posicao(QStringLiteral(
                  "SP10090719 - Ressarcimento de substituição tributária, por estabelecimento de "
                  "contribuinte substituído. Artigos 269 e 270 do RICMS/00.")),
        0);
    EXPECT_EQ(TTabelaCodigoFiscal::AjusteDocumentoSP().Linhas().first().UF, QStringLiteral("SP"));
}

TEST_F(CadastroFiscal, BeforePostTheCeiTheAccountantAndSimplesNacional)
{
    F("CEI").SetAsString(QStringLiteral(" .   .     /  "));
    F("INCIDENCIA_TRIBUTARIA").SetAsInteger(1);
    F("CRT").SetAsInteger(1);
    EXPECT_EQ(Gravar(), QString());
    EXPECT_TRUE(F("CEI").IsNull()) << "the empty mask becomes null without a message";
    for (const char *nulo :
        { "INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO" })
        EXPECT_TRUE(F(nulo).IsNull()) << nulo << ": a Simples Nacional company keeps none";

    FFiscal->Editar();
    F("CEI").SetAsString(QStringLiteral("12.345.67890/12"));
    EXPECT_EQ(Gravar(), QStringLiteral("CEI inválido! Por favor verifique."));
    F("CEI").Clear();

    F("FK_PRODUTO_FISCAL_GRUPO").Clear();
    F("CRT").SetAsInteger(0);
    AtribuirSemEvento(F("FK_PRODUTO_FISCAL_GRUPO"), Variant(1));
    EXPECT_EQ(Gravar(), kOutroCRT) << "company 2 has CRT 1";
    FFiscal->Editar();
    F("CRT").SetAsInteger(1);
    EXPECT_EQ(Gravar(), QString()) << "the same CRT";
    Executar({ "update CADASTRO_FISCAL set CRT = 0 where FK_CADASTRO = 2" });
    FFiscal->Editar();
    F("CRT").SetAsInteger(1);
    EXPECT_EQ(Gravar(), QString()) << "a CRT 0 company refuses nobody";

    FFiscal->Editar();
    E("REGIME_APURACAO_ICMS").SetAsInteger(1);
    E("CHK_CONTABILIDADE").SetAsString(QStringLiteral("S"));
    F("METODO_CREDITO").SetAsInteger(1);
    F("CONTABILISTA_CNPJ").SetAsString(QStringLiteral("11.222.333/0001-00"));
    EXPECT_EQ(Gravar(), QStringLiteral("CNPJ Inválido"));
    F("CONTABILISTA_CNPJ").SetAsString(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Gravar(), QString());
    EXPECT_EQ(F("METODO_CREDITO").AsInteger(), 1) << "another regime keeps its fields";
}

} // namespace
