#include "../data/tst_TAbsHelpers.h"

#include "config/TCfg_Parametro.h"
#include "config/TCfg_ParametroCodigos.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TDataSetModel.h"

#include <functional>
#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

// Row 1 as an installation keeps it once every save check passes.
const char *const kLinhaValida = "insert into PARAMETROS (ID, STATUS_PS_NORVIASERVER, STATUS_PS_ECOMMERCE, "
                                 "STATUS_PS_MOBILE, VENDEDOR_MODULO_UTILIZA, UTILIZA_NRO_FICHA, "
                                 "CB_VALORTOTAL, CB_PESOTOTAL, CB_CODIGOPRODUTO) values (1, 1, 0, 0, 0, 0, "
                                 "'7,12', '7', 'a,12')";

class CfgParametro : public ::testing::Test {
public: // the case tables' lambdas reach the fixture through a reference
    static void SetUpTestSuite()
    {
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        NovoBanco();
        TCfg_Parametro::InstalarAviso([this](const QString &pMensagem) { Avisos << pMensagem; });
        TCfg_Parametro::InstalarLog([this](const QString &pLog) { Logs << pLog; });
    }

    void TearDown() override
    {
        FRegistro.reset();
        TCfg_Parametro::InstalarAviso({});
        TCfg_Parametro::InstalarLog({});
    }

    // A fresh database and connection, so cases of one table share nothing.
    void NovoBanco()
    {
        FRegistro.reset();
        FDb = std::make_unique<TAbsDataBase>();
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        ASSERT_TRUE(ConectarTeste(*FDb, FCaminho));
    }

    TCfg_Parametro &Registro()
    {
        if (!FRegistro)
            FRegistro.reset(TBaseSistema::Create<TCfg_Parametro>(nullptr, FDb.get()));
        return *FRegistro;
    }

    // Row 1 loaded and in edit, as the screens hold it.
    TCfg_Parametro &Editando(const char *pLinha = kLinhaValida)
    {
        FObservador->Executar(QString::fromUtf8(pLinha));
        Registro().LoadFromDB({ Variant(1) });
        Registro().Editar();
        return Registro();
    }

    TField &Campo(const char *pNome) { return *Registro().Campo(QString::fromLatin1(pNome)); }
    QString Texto(const char *pNome) { return Campo(pNome).AsString(); }

    // The message of the validation error a post raises; empty when the post passes.
    QString MensagemAoGravar()
    {
        try {
            Registro().Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    Variant NoBanco(const QString &pColuna)
    {
        return FObservador->Valor(QStringLiteral("select %1 from PARAMETROS where ID = 1").arg(pColuna));
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsDataBase> FDb;
    std::unique_ptr<TCfg_Parametro> FRegistro;
    QStringList Avisos;
    QStringList Logs;
};

TEST_F(CfgParametro, NewRowGetsItsDefaultsWithTheLinkedColumnsSettled)
{
    Registro().Incluir();
    const struct {
        const char *Campo;
        const char *Valor;
    } esperados[] = {
        { "PDV_TROCA_TIPO", "0" }, { "GERA_CREDITO_DEVOLUCAO_VENDA", "S" }, { "CONTROLE_TROCA_OPERADOR", "N" },
        { "CONTROLE_CAIXA", "0" }, { "CONTROLA_LIMITE_DESCONTO", "3" }, { "STATUS_PS_NORVIASERVER", "1" },
        { "STATUS_PS_ECOMMERCE", "1" }, { "STATUS_PS_MOBILE", "1" }, { "APROVACAO_AUTOMATICA_PDV", "1" },
        { "CB_VALORTOTAL", "0" }, { "CB_PESOTOTAL", "0" }, { "CB_CODIGOPRODUTO", "0" },
        { "UTILIZA_CODIGO_MENU", "S" }, { "CONTROLA_TERMINAL_EMPRESA", "S" }, { "MULTI_EMPRESA", "N" },
        { "CALCULA_PESO_AUTOMATICO", "N" }, { "PESQUISA_DATA_PADRAO", "0" }, { "PS_PREFIX_ANTIGO", "[Q]" },
        { "PS_PREFIX_NOVO", "[A]" },
    };
    for (const auto &esperado : esperados)
        EXPECT_EQ(Texto(esperado.Campo), QString::fromLatin1(esperado.Valor)) << esperado.Campo;
}

// A new database's parameter row is written from this list, without the record: it must hold
// what a new row of the record holds.
TEST_F(CfgParametro, TheValuesOfANewRowAreThoseTheRecordGivesANewRow)
{
    Registro().Incluir();
    const TCfg_Parametro::TValoresPadrao valores = TCfg_Parametro::ValoresDeNovaLinha();
    ASSERT_GT(valores.size(), 90);
    for (const auto &[campo, valor] : valores)
        EXPECT_EQ(Registro().Campo(campo)->AsString(), valor.AsString()) << campo.toStdString();
}

TEST_F(CfgParametro, LoadingKeepsTheStoredValuesAndSplitsTheBarcodeSegments)
{
    // Inconsistent on purpose: the change rules would rewrite these two while a user edits.
    Editando("insert into PARAMETROS (ID, PDV_TROCA_TIPO, GERA_CREDITO_DEVOLUCAO_VENDA, CB_VALORTOTAL, "
             "CB_PESOTOTAL, CB_CODIGOPRODUTO) values (1, 1, 'S', '7,12', '7', 'a,12')");
    EXPECT_EQ(Campo("PDV_TROCA_TIPO").AsInteger(), 1);
    EXPECT_EQ(Texto("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("S"));
    const struct {
        const char *Inicio;
        const char *Fim;
        int EsperadoInicio;
        int EsperadoFim;
    } segmentos[] = {
        { "CB_VALOR_INI", "CB_VALOR_FIM", 7, 12 }, // "7,12"
        { "CB_PESO_INI", "CB_PESO_FIM", 0, 0 }, // "7": no comma
        { "CB_CODIGOPROD_INI", "CB_CODIGOPROD_FIM", 0, 12 }, // "a,12": a piece that is no number
    };
    for (const auto &segmento : segmentos) {
        EXPECT_EQ(Campo(segmento.Inicio).AsInteger(), segmento.EsperadoInicio) << segmento.Inicio;
        EXPECT_EQ(Campo(segmento.Fim).AsInteger(), segmento.EsperadoFim) << segmento.Fim;
    }
}

TEST_F(CfgParametro, EmptySegmentColumnLoadsAsZeros)
{
    Editando("insert into PARAMETROS (ID) values (1)");
    EXPECT_EQ(Campo("CB_VALOR_INI").AsInteger(), 0);
    EXPECT_FALSE(Campo("CB_VALOR_FIM").IsNull());
}

TEST_F(CfgParametro, LinkedColumnsFollowEachOtherWithoutLooping)
{
    Editando();
    Campo("PDV_TROCA_TIPO").SetAsInteger(1);
    EXPECT_EQ(Texto("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("N"));
    Campo("GERA_CREDITO_DEVOLUCAO_VENDA").SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Campo("PDV_TROCA_TIPO").AsInteger(), 0);
    // The silenced rule is attached again afterwards.
    Campo("PDV_TROCA_TIPO").SetAsInteger(1);
    EXPECT_EQ(Texto("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("N"));

    Campo("CONTROLE_TROCA_OPERADOR").SetAsString(QStringLiteral("S"));
    Campo("CONTROLE_CAIXA").SetAsInteger(2);
    EXPECT_EQ(Texto("CONTROLE_TROCA_OPERADOR"), QStringLiteral("S"));
    Campo("CONTROLE_CAIXA").SetAsInteger(0);
    EXPECT_EQ(Texto("CONTROLE_TROCA_OPERADOR"), QStringLiteral("N"));
}

TEST_F(CfgParametro, OtherDocumentsExcludeTheTwoPrintedModels)
{
    Editando();
    Campo("DOC_FISCAL_NF_MODELO1").SetAsString(QStringLiteral("S"));
    Campo("DOC_FISCAL_NFE_MODELO55").SetAsString(QStringLiteral("S"));
    Campo("DOC_FISCAL_NFCE_MODELO65").SetAsString(QStringLiteral("S"));
    Campo("DOC_FISCAL_OUTROS").SetText(QStringLiteral("Sim"));
    EXPECT_EQ(Texto("DOC_FISCAL_NF_MODELO1"), QStringLiteral("N"));
    EXPECT_EQ(Texto("DOC_FISCAL_NFE_MODELO55"), QStringLiteral("N"));
    EXPECT_EQ(Texto("DOC_FISCAL_NFCE_MODELO65"), QStringLiteral("S"));
    Campo("DOC_FISCAL_NF_MODELO1").SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Texto("DOC_FISCAL_NF_MODELO1"), QStringLiteral("N"));
    Campo("DOC_FISCAL_OUTROS").SetAsString(QStringLiteral("N"));
    Campo("DOC_FISCAL_NF_MODELO1").SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Texto("DOC_FISCAL_NF_MODELO1"), QStringLiteral("S"));
}

TEST_F(CfgParametro, ServiceFeesNeverStayNegative)
{
    Editando();
    for (const char *taxa : { "TAXA_SERVICO", "TAXA_SERVICO_COVER", "TAXA_SERVICO_ENTREGA" }) {
        Campo(taxa).SetAsFloat(-12.5);
        EXPECT_DOUBLE_EQ(Campo(taxa).AsFloat(), 12.5) << taxa;
    }
}

TEST_F(CfgParametro, SaveChecksRefuseInTheirOrderWithTheirMessages)
{
    const struct {
        const char *Caso;
        std::function<void(CfgParametro &)> Alterar;
        const char *Mensagem;
    } casos[] = {
        { "order module partly filled",
            [](CfgParametro &t) {
                t.FObservador->Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, "
                                                       "ESTOQUE_ENTRADA_SAIDA) values (1, 26, 'ENCOMENDA', 'S')"));
                t.Campo("FK_TIPO_PEDIDO_ENCOMENDA").SetAsInteger(1);
            },
            "O módulo de encomenda deverá ser totalmente preenchido em caso de uso!" },
        { "external seller required but unused",
            [](CfgParametro &t) {
                t.Campo("PDV_VENDEDOR_EXT_OBRIGATORIO").SetAsString(QStringLiteral("S"));
                t.Campo("UTILIZA_VENDEDOR_EXTERNO").SetAsString(QStringLiteral("N"));
                t.Campo("STATUS_PS_NORVIASERVER").SetAsInteger(2); // a later check fails too
            },
            "Não é possível definir o Vendedor Externo como obrigatório sem utilizar Vendedor Externo.\r"
            "Verifique a aba Vendedor" },
        { "substitute status differs",
            [](CfgParametro &t) {
                t.Campo("STATUS_PS_NORVIASERVER").SetAsInteger(2);
                t.Campo("STATUS_PS_ECOMMERCE").SetAsInteger(2);
                t.Campo("STATUS_PS_MOBILE").SetAsInteger(0);
            },
            "Os campos de Status do Produto Substituto E-Commerce/Mobile devem ser iguais ao do NorviaServer" },
        { "seller module with required external seller",
            [](CfgParametro &t) {
                t.Campo("VENDEDOR_MODULO_UTILIZA").SetAsInteger(1);
                t.Campo("PDV_VENDEDOR_EXT_OBRIGATORIO").SetAsString(QStringLiteral("S"));
                t.Campo("UTILIZA_VENDEDOR_EXTERNO").SetAsString(QStringLiteral("S"));
            },
            "Vendedor Externo não pode ser obrigatório para o Modulo de Vendedor selecionado." },
        { "seller module with seller visibility",
            [](CfgParametro &t) {
                t.Campo("VENDEDOR_MODULO_UTILIZA").SetAsInteger(1);
                t.Campo("VENDEDOR_VISUALIZA_VENDA").SetAsInteger(2);
            },
            "Visualizacao do vendedor deve ser sem controle para o Modulo de Vendedor selecionado." },
        { "flex without price table",
            [](CfgParametro &t) { t.Campo("UTILIZA_SISTEMA_FLEX").SetAsString(QStringLiteral("S")); },
            "Informe a tabela de preço de referência do Sistema Flex!" },
        { "flex with a price table that does not exist",
            [](CfgParametro &t) {
                t.Campo("UTILIZA_SISTEMA_FLEX").SetAsString(QStringLiteral("S"));
                t.Campo("FK_TABELA_PRECO_FLEX").SetAsInteger(9); // the required lookup clears the key
            },
            "Informe a tabela de preço de referência do Sistema Flex!" },
        { "flex with seller module",
            [](CfgParametro &t) {
                t.FObservador->Executar(
                    QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'FLEX', 0)"));
                t.Campo("UTILIZA_SISTEMA_FLEX").SetAsString(QStringLiteral("S"));
                t.Campo("FK_TABELA_PRECO_FLEX").SetAsInteger(3);
                t.Campo("VENDEDOR_MODULO_UTILIZA").SetAsInteger(2);
                t.Campo("TIPO_VENDA_DESCONTO").SetAsInteger(1);
            },
            "O Sistema Flex é incompatível com o modulo de vendedor selecionado!" },
        { "flex with sale discount",
            [](CfgParametro &t) {
                t.FObservador->Executar(
                    QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'FLEX', 0)"));
                t.Campo("UTILIZA_SISTEMA_FLEX").SetAsString(QStringLiteral("S"));
                t.Campo("FK_TABELA_PRECO_FLEX").SetAsInteger(3);
                t.Campo("TIPO_VENDA_DESCONTO").SetAsInteger(1);
                t.Campo("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO").SetAsInteger(1);
            },
            "Para utilizar o Sistema Flex, o desconto na venda deve ser Nenhum!" },
        { "flex with embedded IPI",
            [](CfgParametro &t) {
                t.FObservador->Executar(
                    QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'FLEX', 0)"));
                t.Campo("UTILIZA_SISTEMA_FLEX").SetAsString(QStringLiteral("S"));
                t.Campo("FK_TABELA_PRECO_FLEX").SetAsInteger(3);
                t.Campo("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO").SetAsInteger(2);
            },
            "O Sistema Flex é incompatível com IPI embutido no valor unitário!" },
        { "receivables required without required terms",
            [](CfgParametro &t) {
                t.Campo("FATURA_PRAZO_OBRIGATORIO").SetAsString(QStringLiteral("N"));
                t.Campo("OBRIG_GERAR_CONTAS_RECEBER").SetAsString(QStringLiteral("S"));
            },
            "Fatura Prazo deve ser Obrigatório!" },
        { "sales pipeline without complete delivery control",
            [](CfgParametro &t) {
                t.FObservador->Executar(
                    QStringLiteral("insert into CADASTRO (ID, CHK_EMPRESA) values (8, 'S')"));
                t.FObservador->Executar(QStringLiteral(
                    "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, CONTROLA_PROCESSO_VENDA) values (8, 1)"));
                t.FObservador->Executar(QStringLiteral("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, "
                                                       "FK_SYS_CONTROLE_PROCESSO, TIPO, UTILIZA) values (1, 1, 6, 0)"));
                t.Campo("CONTROLE_ENTREGA").SetAsInteger(2);
            },
            "Ao utilizar o Controle de processo de venda o Controle de entrega deve ser o completo!" },
        { "inactive default company",
            [](CfgParametro &t) {
                t.FObservador->Executar(QStringLiteral(
                    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (5, 'INATIVA', 'S', 2)"));
                // Straight into the row: a key typed by the user would clear, failing its filter.
                t.Campo("FK_EMPRESA").OnChange = nullptr;
                t.Campo("FK_EMPRESA").SetAsInteger(5);
            },
            "Empresa padrão selecionada está inativa!" },
        { "order-pad reader without pads, whatever the pad check",
            [](CfgParametro &t) {
                t.Campo("UTILIZA_NRO_FICHA").SetAsInteger(2);
                t.Campo("CONTROLA_COMANDA").SetAsInteger(0);
            },
            "Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário ter uma comanda "
            "cadastrada!" },
        { "order-pad reader with the pad check off",
            [](CfgParametro &t) {
                t.FObservador->Executar(QStringLiteral(
                    "insert into COMANDA (ID, FK_EMPRESA, NRO_INICIAL, NRO_FINAL) values (1, 1, 1, 10)"));
                t.Campo("UTILIZA_NRO_FICHA").SetAsInteger(2);
                t.Campo("CONTROLA_COMANDA").SetAsInteger(1);
            },
            "Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário o parametro valida "
            "comanda estar como Sim!" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        NovoBanco();
        Editando();
        caso.Alterar(*this);
        EXPECT_EQ(MensagemAoGravar(), QString::fromUtf8(caso.Mensagem));
        EXPECT_EQ(Registro().DtSet()->State(), dsEdit);
    }
}

TEST_F(CfgParametro, SubstituteStatusNotControlledAcceptsAnyOtherValues)
{
    for (const auto &[servidor, ecommerce, mobile] : { std::tuple { 1, 2, 0 }, std::tuple { 2, 2, 2 } }) {
        NovoBanco();
        Editando();
        Campo("STATUS_PS_NORVIASERVER").SetAsInteger(servidor);
        Campo("STATUS_PS_ECOMMERCE").SetAsInteger(ecommerce);
        Campo("STATUS_PS_MOBILE").SetAsInteger(mobile);
        EXPECT_EQ(MensagemAoGravar(), QString()) << servidor << ecommerce << mobile;
    }
}

TEST_F(CfgParametro, FailedCheckKeepsTheStepsBeforeItInTheEditedRow)
{
    Editando();
    Campo("CB_PESO_INI").SetAsInteger(1);
    Campo("CB_PESO_FIM").SetAsInteger(6);
    Campo("FATURA_PRAZO_OBRIGATORIO").SetAsString(QStringLiteral("N"));
    Campo("OBRIG_GERAR_CONTAS_RECEBER").SetAsString(QStringLiteral("S"));
    EXPECT_EQ(MensagemAoGravar(), QStringLiteral("Fatura Prazo deve ser Obrigatório!"));
    EXPECT_EQ(Texto("CB_PESOTOTAL"), QStringLiteral("1,6"));
    EXPECT_EQ(Texto("ENVIADO"), QStringLiteral("N"));
    EXPECT_FALSE(Campo("TAXA_SERVICO").IsNull());
}

TEST_F(CfgParametro, SaveWritesTheJoinedSegmentsAndTheCheckedRow)
{
    Editando();
    Campo("ENVIADO").SetAsString(QStringLiteral("S"));
    Campo("CB_PESO_INI").SetAsInteger(1);
    Campo("CB_PESO_FIM").Clear();
    Campo("TRAVA_QTDE_MAXIMA_VENDA").SetAsInteger(1);
    Campo("PEDIDO_AGRUPAR_ITEMS").SetAsString(QStringLiteral("N"));
    ASSERT_EQ(MensagemAoGravar(), QString());
    Registro().SendToDB();
    EXPECT_EQ(NoBanco(QStringLiteral("CB_PESOTOTAL")).AsString(), QStringLiteral("1,"));
    EXPECT_EQ(NoBanco(QStringLiteral("CB_VALORTOTAL")).AsString(), QStringLiteral("7,12"));
    EXPECT_EQ(NoBanco(QStringLiteral("CB_CODIGOPRODUTO")).AsString(), QStringLiteral("0,12"));
    EXPECT_EQ(NoBanco(QStringLiteral("ENVIADO")).AsString(), QStringLiteral("N"));
    EXPECT_EQ(NoBanco(QStringLiteral("TAXA_SERVICO")).AsFloat(), 0.0);
    EXPECT_EQ(NoBanco(QStringLiteral("ISS_PERCENTUAL")).AsFloat(), 0.0);
    // A warning, not a refusal.
    EXPECT_EQ(Avisos,
        QStringList { QStringLiteral("Para correta validação da quantidade máxima, habilite o agrupamento de itens.") });
}

TEST_F(CfgParametro, DeletingTheRowRunsNoCheck)
{
    Editando("insert into PARAMETROS (ID, STATUS_PS_NORVIASERVER, STATUS_PS_ECOMMERCE, STATUS_PS_MOBILE, "
             "FK_TIPO_PEDIDO_ENCOMENDA) values (1, 2, 0, 0, 4)");
    Registro().Cancelar();
    Registro().Excluir();
    Registro().SendToDB();
    EXPECT_TRUE(FObservador->Valor(QStringLiteral("select count(*) from PARAMETROS")).AsInteger() == 0);
}

TEST_F(CfgParametro, LookupsShowTheirTextsAndARequiredOneClearsAFailingKey)
{
    for (const char *sql : {
             "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (1, 'ATIVA', 'S', 1)",
             "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'PARADA', 'S', 2)",
             "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (3, 'CLIENTE', 'N', 1)",
             "insert into CONTA_CORRENTE (ID, DESCRICAO) values (4, 'CAIXA GERAL')",
             "insert into CONTA_CORRENTE (ID, DESCRICAO) values (5, 'BANCO')",
         })
        FObservador->Executar(QString::fromLatin1(sql));
    Editando("insert into PARAMETROS (ID, FK_EMPRESA, FK_CONTA_CORRENTE_BONIFICACAO) values (1, 2, 4)");
    // On load the stored company shows whatever its state.
    EXPECT_EQ(Texto("LKP_NOME_EMPRESA"), QStringLiteral("PARADA"));
    EXPECT_EQ(Texto("LKP_CONTA_CORRENTE_BONIFICACAO"), QStringLiteral("CAIXA GERAL"));
    EXPECT_TRUE(Campo("LKP_TRANSPORTADORA").AsString().isEmpty());
    Campo("FK_CONTA_CORRENTE_BONIFICACAO").SetAsInteger(5);
    EXPECT_EQ(Texto("LKP_CONTA_CORRENTE_BONIFICACAO"), QStringLiteral("BANCO"));
    Campo("FK_EMPRESA").SetAsInteger(1);
    EXPECT_EQ(Texto("LKP_NOME_EMPRESA"), QStringLiteral("ATIVA"));
    for (const int empresa : { 2, 3 }) {
        Campo("FK_EMPRESA").SetAsInteger(empresa);
        EXPECT_TRUE(Campo("FK_EMPRESA").IsNull()) << empresa;
        EXPECT_TRUE(Campo("LKP_NOME_EMPRESA").IsNull()) << empresa;
    }
}

// ---- display codes ----------------------------------------------------------------------------

// A grid over the record puts the coded CONTROLA_ITENS with the words, every other column as
// its kind would: numbers right, texts left.
TEST_F(CfgParametro, GridsAlignControlaItensLeftAndTheOtherColumnsByTheirKind)
{
    Editando();
    Campo("CONTROLA_ITENS").SetAsInteger(1);
    TDataSetModel grade(Registro().DtSet());
    const auto alinhamento = [&grade](const QString &pCampo) {
        for (int coluna = 0; coluna < grade.columnCount(); ++coluna)
            if (grade.FieldOfColumn(coluna)->FieldName() == pCampo)
                return grade.index(0, coluna).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        ADD_FAILURE() << "no column " << pCampo.toStdString();
        return Qt::Alignment();
    };
    const struct {
        const char *Campo;
        Qt::Alignment Alinhamento;
    } casos[] = {
        { "CONTROLA_ITENS", Qt::AlignLeft }, // an integer column shown as words
        { "PDV_TROCA_TIPO", Qt::AlignRight }, // coded too, but nothing sets it apart
        { "TAXA_SERVICO", Qt::AlignRight },
        { "CB_VALOR_INI", Qt::AlignRight }, // the record set's own integer fields
        { "PS_PREFIX_ANTIGO", Qt::AlignLeft },
        { "LKP_NOME_EMPRESA", Qt::AlignLeft },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(alinhamento(QString::fromLatin1(caso.Campo)), caso.Alinhamento | Qt::AlignVCenter)
            << caso.Campo;
}

TEST_F(CfgParametro, EveryCodedColumnShowsAndTakesItsTexts)
{
    Editando();
    ASSERT_EQ(TCfg_ParametroCodigos::Tabela().size(), 177);
    int flags = 0;
    for (const TColunaCodificada &codigo : TCfg_ParametroCodigos::Tabela()) {
        SCOPED_TRACE(codigo.Coluna.toStdString());
        TField &campo = *Registro().Campo(codigo.Coluna);
        if (codigo.Tipo == TColunaCodificada::Flag) {
            ++flags;
            for (const auto &[valor, texto] : { std::pair { "S", "Sim" }, std::pair { "N", "Não" } }) {
                campo.SetAsString(QString::fromLatin1(valor));
                EXPECT_EQ(campo.Text(), QString::fromUtf8(texto));
                campo.SetAsString(valor == std::string("S") ? QStringLiteral("N") : QStringLiteral("S"));
                campo.SetText(QString::fromUtf8(texto));
                EXPECT_EQ(campo.AsString(), QString::fromLatin1(valor));
            }
            continue;
        }
        for (int i = 0; i < codigo.Textos.size(); ++i) {
            campo.SetAsInteger(i);
            EXPECT_EQ(campo.DisplayText(), codigo.Textos[i]);
            campo.Clear();
            campo.SetText(codigo.Textos[i]);
            EXPECT_EQ(campo.AsInteger(), codigo.Textos.indexOf(codigo.Textos[i]));
        }
    }
    EXPECT_EQ(flags, 80);
}

TEST_F(CfgParametro, CodedColumnsHandleOddValuesAndTexts)
{
    Editando();
    // VALIDAR_GTIN shows one text for 0 and 2, and choosing it stores the first.
    Campo("VALIDAR_GTIN").SetAsInteger(2);
    EXPECT_EQ(Campo("VALIDAR_GTIN").Text(), QStringLiteral("Somente Sefaz"));
    Campo("VALIDAR_GTIN").SetText(QStringLiteral("Somente Sefaz"));
    EXPECT_EQ(Campo("VALIDAR_GTIN").AsInteger(), 0);
    Campo("UTILIZA_SERVICO_NFE").SetAsInteger(1);
    Campo("UTILIZA_SERVICO_NFE").SetText(QStringLiteral("Não utiliza "));
    EXPECT_EQ(Campo("UTILIZA_SERVICO_NFE").AsInteger(), 0);
    Campo("CONTROLE_CAIXA").SetAsInteger(2);
    EXPECT_EQ(Campo("CONTROLE_CAIXA").Text(), QStringLiteral("Sim - Multi Dias"));
    Campo("CONTROLE_CAIXA").SetText(QStringLiteral("Não"));
    EXPECT_EQ(Campo("CONTROLE_CAIXA").AsInteger(), 0);

    // An unknown text: -1 for most lists, which shows as nothing; some keep their value.
    Campo("CONTROLA_ITENS").SetAsInteger(1);
    Campo("CONTROLA_ITENS").SetText(QStringLiteral("Lote"));
    EXPECT_EQ(Campo("CONTROLA_ITENS").AsInteger(), -1);
    EXPECT_EQ(Campo("CONTROLA_ITENS").Text(), QString());
    Campo("CONTROLA_ITENS").SetAsInteger(5);
    EXPECT_EQ(Campo("CONTROLA_ITENS").Text(), QString());
    for (const char *coluna : { "LIMITE_VENDAS_POR", "OS_CHECKLIST_OBRIGATORIO", "UTILIZA_LIMITE_VENDAS_CLIENTE" }) {
        Campo(coluna).SetAsInteger(1);
        Campo(coluna).SetText(QStringLiteral("Outro"));
        EXPECT_EQ(Campo(coluna).AsInteger(), 1) << coluna;
    }

    // Flags: only an exact "Sim" or "Não" changes them; an empty text changes nothing.
    Campo("MULTI_EMPRESA").SetAsString(QStringLiteral("s"));
    EXPECT_EQ(Campo("MULTI_EMPRESA").Text(), QString());
    Campo("MULTI_EMPRESA").SetAsString(QStringLiteral("S"));
    Campo("MULTI_EMPRESA").SetText(QStringLiteral("não"));
    Campo("MULTI_EMPRESA").SetText(QString());
    EXPECT_EQ(Texto("MULTI_EMPRESA"), QStringLiteral("S"));
    Campo("MULTI_EMPRESA").Clear();
    EXPECT_EQ(Campo("MULTI_EMPRESA").Text(), QString());
    Campo("CONTROLE_CAIXA").SetText(QString());
    EXPECT_EQ(Campo("CONTROLE_CAIXA").AsInteger(), 0);
    EXPECT_EQ(TCfg_ParametroCodigos::Textos(QStringLiteral("doc_fiscal_outros")),
        (QStringList { QStringLiteral("Sim"), QStringLiteral("Não") }));
}

// ---- maintenance ------------------------------------------------------------------------------

TEST_F(CfgParametro, ProductCheckWithoutOrderPadsSaysSo)
{
    Registro().VerificarProduto();
    EXPECT_EQ(Avisos, QStringList { QStringLiteral("Não tem comanda cadastrada!") });
    EXPECT_TRUE(Logs.isEmpty());
}

TEST_F(CfgParametro, ProductCheckListsEveryCollisionByKind)
{
    for (const char *sql : {
             "insert into COMANDA (ID, FK_EMPRESA, NRO_INICIAL, NRO_FINAL) values (1, 1, 10, 12)",
             "insert into COMANDA (ID, FK_EMPRESA, NRO_INICIAL, NRO_FINAL) values (2, 1, 50, 40)",
             "insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (7, 'AGUA', '11')",
             "insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (8, 'SUCO', '45')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 9, '11')",
         })
        FObservador->Executar(QString::fromLatin1(sql));
    Registro().VerificarProduto();
    const QString hifens = QStringLiteral("------------------------------------------");
    ASSERT_EQ(Logs.size(), 1);
    EXPECT_EQ(Logs.first(),
        QStringList({ QStringLiteral("Verificar Produtos"), hifens,
                        QStringLiteral("Produtos que contém nro de ficha/comanda no Código de Barras\r\r\nID: 9,  "
                                       "Codigo de Barras: 11"),
                        hifens,
                        QStringLiteral("Produtos que contém nro de ficha/comanda na Referencia\r\r\nID: 7,  "
                                       "Referencia: 11"),
                        hifens })
            .join(QStringLiteral("\r\n")));
    EXPECT_TRUE(Avisos.isEmpty());
}

TEST_F(CfgParametro, ProductCheckWithoutCollisionsReportsSuccess)
{
    FObservador->Executar(
        QStringLiteral("insert into COMANDA (ID, FK_EMPRESA, NRO_INICIAL, NRO_FINAL) values (1, 1, 1, 3)"));
    Registro().VerificarProduto();
    EXPECT_EQ(Avisos, QStringList { QStringLiteral("Processo concluído com sucesso. Nenhum erro encontrado!") });
}

TEST_F(CfgParametro, ClearingDepartmentsEmptiesEveryGroup)
{
    FObservador->Executar(
        QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO, FK_PRODUTO_DEPARTAMENTO) values (1, 'A', 3)"));
    Registro().LimparDepartamentos();
    EXPECT_TRUE(
        FObservador->Valor(QStringLiteral("select FK_PRODUTO_DEPARTAMENTO from PRODUTO_GRUPO")).IsNullOrEmpty());
    EXPECT_EQ(Avisos, QStringList { QStringLiteral("Departamentos removidos com sucesso!") });
}

} // namespace
