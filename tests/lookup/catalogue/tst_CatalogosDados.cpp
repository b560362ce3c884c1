#include "../../ui_vcl/AmbienteToolkit.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "data/TBaseDadosCEP.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "support/TRespostasModais.h"

#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestCatalogo::Valores;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

class CatalogosDados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                // Customers 10 to 13; 13 is inactive. 10 is a fee group's central company (4),
                // 12 a plain monthly customer (2).
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, STATUS) values (10, 'ALFA', '11.222.333/0001-81', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, STATUS) values (11, 'BETA', '529.982.247-25', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, STATUS) values (12, 'GAMA', '453.178.287-91', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, STATUS) values (13, 'DELTA', '111.444.777-35', 'S', 2)"_s,
                u"insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, TIPO_CLIENTE) values (1, 10, 4)"_s,
                u"insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, TIPO_CLIENTE) values (2, 12, 2)"_s,
                // 10 was negativated, 11 negativated and then taken out, 12 never.
                u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (1, 10, '2024-01-01 10:00', 0)"_s,
                u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (2, 11, '2024-01-01 10:00', 0)"_s,
                u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (3, 11, '2024-02-01 10:00', 1)"_s,
                // Request 1 has two tests, request 2 one, request 3 none.
                u"insert into REQUISICAO (ID, PROBLEMA) values (1, 'Tela trava ao salvar')"_s,
                u"insert into REQUISICAO (ID, PROBLEMA) values (2, 'Relatório sem total')"_s,
                u"insert into REQUISICAO (ID, PROBLEMA) values (3, 'Sem teste')"_s,
                u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO) values (1, 1)"_s,
                u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO) values (2, 1)"_s,
                u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO) values (3, 2)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
    }

    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
        TBaseDadosCEP::BD()->Desconectar(true);
    }

    // The rows the member's lookup lists before the user filters.
    QStringList Listados(const std::function<void()> &pChamada, const QString &pCampo = u"ID"_s)
    {
        TCaptura captura;
        pChamada();
        return TestCatalogo::Valores(FCaminho, captura.Ultima().SQL(), pCampo);
    }

    QString FCaminho;
    TestSupport::TRespostasModais FRespostas;
};

TEST_F(CatalogosDados, RequestTestsListARequestOncePerTestAndReturnItsKey)
{
    EXPECT_EQ(Listados([] { TPN_ConsultaEspecifica::RequisicaoTeste(QString()); }),
        (QStringList { u"2"_s, u"1"_s, u"1"_s }));
    EXPECT_EQ(Listados([] { TPN_ConsultaEspecifica::Requisicao(QString()); }, u"PROBLEMA"_s),
        (QStringList { u"Sem teste"_s, u"Relatório sem total"_s, u"Tela trava ao salvar"_s }));

    // Searching request 1 by its code shows it once per test; either row gives its key.
    QStringList linhas;
    FRespostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *codigo = dialogo.findChild<QLineEdit *>(u"NumEd_IntValorCampo"_s);
        ASSERT_NE(codigo, nullptr);
        QTest::mouseClick(codigo, Qt::LeftButton);
        QTest::keyClicks(codigo, u"1"_s);
        QTest::keyClick(codigo, Qt::Key_Return);
        linhas = TestConsulta::Linhas(dialogo);
        TestConsulta::Confirmar(dialogo, 1);
    });
    EXPECT_EQ(TPN_ConsultaEspecifica::RequisicaoTeste(QString()), 1);
    EXPECT_EQ(linhas, (QStringList { u"1|Tela trava ao salvar"_s, u"1|Tela trava ao salvar"_s }));
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(CatalogosDados, TheNewFeeCentralLookupAlwaysListsTheCurrentCustomer)
{
    using E = TPN_ConsultaEspecifica;
    EXPECT_EQ(Listados([] { E::MensalidadeEmpresaCentralNovo(11); }), (QStringList { u"10"_s, u"11"_s }));
    EXPECT_EQ(Listados([] { E::MensalidadeEmpresaCentralNovo(0); }), QStringList { u"10"_s });
    EXPECT_EQ(Listados([] { E::MensalidadeEmpresaCentralNovo(13); }), QStringList { u"10"_s });
    EXPECT_EQ(Listados([] { E::MensalidadeEmpresaCentral(); }), QStringList { u"12"_s });
}

TEST_F(CatalogosDados, NegativatedPartiesAreMarkedByTheirLatestOperation)
{
    const auto marcados = [] {
        TPN_ConsultaComum::Cadastro(
            u"Clientes"_s, u"Cad.ID between 10 and 12"_s, true, true, true, nullptr, false, true);
    };
    EXPECT_EQ(Listados(marcados, u"NEGATIVADO"_s), (QStringList { u"S"_s, u"N"_s, u"N"_s }));

    TPN_Interface::TDrawColumnCell pintor;
    {
        TCaptura captura;
        marcados();
        pintor = captura.Ultima().Pintor;
    }
    ASSERT_TRUE(bool(pintor));
    QList<QColor> fundos;
    FRespostas.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        for (int linha = 0; linha < dialogo.Grid()->model()->rowCount(); ++linha) {
            QStyleOptionViewItem opcao;
            pintor(dialogo.Grid(), opcao, dialogo.Grid()->model()->index(linha, 2));
            fundos << opcao.backgroundBrush.color();
        }
        EXPECT_TRUE(dialogo.findChild<QWidget *>(u"Pn_Negativados"_s)->isVisibleTo(&dialogo));
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_EQ(TPN_ConsultaComum::Cadastro(
                  u"Clientes"_s, u"Cad.ID between 10 and 12"_s, true, true, true, nullptr, false, true),
        0);
    EXPECT_EQ(fundos, (QList<QColor> { QColor(255, 149, 149), QColor(Qt::white), QColor(Qt::white) }));
}

TEST_F(CatalogosDados, InvoicesShowTheirModelCode)
{
    TObservador observador(FCaminho);
    for (const QString &sql : {
             u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (1, 'VENDA', 0)"_s,
             u"insert into CFOP (ID, CFOP) values (1, '5102')"_s,
             u"insert into NOTA_FISCAL (ID, NRO_NOTA, FK_EMPRESA, FK_CADASTRO, FK_CFOP, FK_TIPO_PEDIDO, "
             u"MODELO_DOC_FISCAL, SERIE) values (1, 501, 10, 11, 1, 1, 24, '1')"_s,
             u"insert into NOTA_FISCAL (ID, NRO_NOTA, FK_EMPRESA, FK_CADASTRO, FK_CFOP, FK_TIPO_PEDIDO, "
             u"MODELO_DOC_FISCAL, SERIE) values (2, 502, 10, 12, 1, 1, null, '1')"_s,
         })
        observador.Executar(sql);
    QStringList linhas;
    FRespostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        linhas = TestConsulta::Linhas(dialogo);
        TestConsulta::Confirmar(dialogo, 0);
    });
    EXPECT_EQ(TPN_ConsultaComum::NotaFiscal(QString(), u"NRO_NOTA"_s, true, false), 502);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].section(u'|', 0, 2), u"502|INDEFINIDO|1"_s);
    EXPECT_EQ(linhas[1].section(u'|', 0, 2), u"501|55|1"_s);
}

// A postal-code database in the layout with one table of addresses (pNova) or with streets,
// towns and districts apart; one street either way.
QString BaseCep(bool pNova)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    TObservador cep(caminho);
    const QStringList comandos = pNova
        ? QStringList { u"create table CEPS (CEP varchar(8), UF char(2), CIDADE varchar(60), BAIRRO "
                        u"varchar(60), "
                        u"TIPO_LOGRADOURO varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO "
                        u"varchar(120), "
                        u"COMPLEMENTO varchar(60), NOME varchar(100), CHAVE_CONSULTA varchar(40))"_s,
              u"insert into CEPS values ('01310100', 'SP', 'São Paulo', 'Bela Vista', 'AV', 'PAULISTA', "
              u"'Avenida Paulista', null, 'PAULISTA', 'x')"_s }
        : QStringList { u"create table MAIN (CEP varchar(8), NOME varchar(100), LOCALIDADE integer, "
                        u"CODIGO_BAIRRO_INI integer, CODIGO_BAIRRO_FIM integer, CODIGO_TIPO integer)"_s,
              u"create table LOCALIDADES (CODIGO integer, NOME varchar(60), UF char(2))"_s,
              u"create table BAIRROS (CODIGO integer, LOCALIDADE integer, NOME varchar(60))"_s,
              u"insert into MAIN values ('88010400', 'FELIPE SCHMIDT', 7, 3, 0, 1)"_s,
              u"insert into LOCALIDADES values (7, 'Florianópolis', 'SC')"_s,
              u"insert into BAIRROS values (3, 7, 'Centro')"_s };
    for (const QString &sql : comandos)
        cep.Executar(sql);
    return caminho;
}

TEST_F(CatalogosDados, PostalCodesAreLookedUpOnThePostalCodeConnectionInEitherLayout)
{
    for (const bool nova : { true, false }) {
        const QString caminho = BaseCep(nova);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosCEP::BD(), caminho));
        // The layout is read once per connection object; each base here tells its own.
        TBaseDadosCEP::BD()->SetBaseNova(nova);
        TCaptura captura;
        captura.Responder(Variant(u"01310100"_s));
        EXPECT_EQ(TPN_ConsultaComum::CEP(QString()), u"01310100"_s);
        const TVista &vista = captura.Ultima();
        ASSERT_NE(vista.Transacao, nullptr);
        EXPECT_EQ(vista.Transacao->AbsDataBase(), TBaseDadosCEP::BD());
        EXPECT_EQ(TestCatalogo::Valores(caminho, vista.SQL(), u"CEP"_s),
            QStringList { nova ? u"01310100"_s : u"88010400"_s });
        EXPECT_EQ(vista.Colunas.value(3), nova ? u"Cidade|CIDADE|250"_s : u"Cidade|NOME_CIDADE|300"_s);
        TBaseDadosCEP::BD()->Desconectar(true);
    }
}

} // namespace
