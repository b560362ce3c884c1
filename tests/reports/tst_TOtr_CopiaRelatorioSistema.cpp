// The copy of reports and layouts for another customer on the embedded database: the names the
// copies get, a report copied with its filters and a layout of its own all or nothing, a layout
// copied alone (asking for the customer of a source without one, which keeps its stamp), and
// codes that name nothing refused before anything is written.

#include "../lookup/catalogue/tst_CatalogoHelpers.h"
#include "../support/setup/SuporteTeste.h"

#include "core/Rtl_DateTime.h"
#include "reports/TOtr_CopiaRelatorioSistema.h"

using namespace Qt::StringLiterals;

namespace {

TEST(NomesDaCopia, TheLayoutNameTakesTheNewCustomersPrefixOrACopyStamp)
{
    const TDateTime tarde = Rtl::EncodeDateTime(2026, 12, 20, 15, 30, 45, 0);
    const TDateTime meiaNoite = Rtl::EncodeDateTime(2026, 12, 20, 0, 0, 0, 0);
    const struct {
        const char16_t *Origem;
        const char16_t *RazaoSocial;
        TDateTime Agora;
        const char16_t *Esperado;
    } casos[] = {
        { u"1 - NORVIA SISTEMAS - Pedido Balcao", u"LOJA AZUL", tarde, u"500 - LOJA AZUL - Pedido Balcao" },
        // The first 25 characters of the name; the last "-" and what follows it kept.
        { u"1 - NORVIA - Pedido - Balcao", u"MERCADO BOA VISTA COMERCIO DE ALIMENTOS", tarde,
            u"500 - MERCADO BOA VISTA COMERCI - Balcao" },
        { u"A-B-Final", u"LOJA AZUL", tarde, u"500 - LOJA AZUL-Final" },
        // Fewer than two "-": the old name is dropped for a stamp of the server's time.
        { u"Pedido - Balcao", u"LOJA AZUL", tarde, u"500 - LOJA AZUL - COP_20122026_153045" },
        { u"PEDIDO", u"LOJA AZUL", tarde, u"500 - LOJA AZUL - COP_20122026_153045" },
        { u"PEDIDO", u"LOJA AZUL", meiaNoite, u"500 - LOJA AZUL - COP_20122026" },
        { u"PEDIDO", u"", tarde, u"500 -  - COP_20122026_153045" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_CopiaRelatorioSistema::NomeLayout(QString::fromUtf16(caso.Origem), 500,
                      QString::fromUtf16(caso.RazaoSocial), caso.Agora),
            QString::fromUtf16(caso.Esperado))
            << QString::fromUtf16(caso.Origem).toStdString();
}

TEST(NomesDaCopia, TheReportNameSwapsTheSourceCustomersIdForTheNewOne)
{
    const struct {
        const char16_t *Origem;
        const char16_t *Esperado;
    } casos[] = {
        { u"Clientes por Cidade (1)", u"Clientes por Cidade (500)" },
        { u"Clientes por Cidade", u"Clientes por Cidade (500)" },
        { u"Vendas (1) Mensal", u"Vendas (500)" },
        { u"Vendas (12)", u"Vendas (12) (500)" },
        { u"(1) Vendas", u" (500)" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_CopiaRelatorioSistema::NomeRelatorio(QString::fromUtf16(caso.Origem), u"1"_s, 500),
            QString::fromUtf16(caso.Esperado))
            << QString::fromUtf16(caso.Origem).toStdString();
}

// Customers 1 (the house), 500 and 600. Folders: 1 "ACME" with 2 "Relatório Dinamico" and 3
// "Pedido de Venda". Layouts: 10 the report layout, 11 a sales order of customer 1, 12 one
// without customer, 13 the layout of the report without filters. Reports: 1 with two filters,
// 2 without filters, 3 without layout.
class CopiaRelatorio : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1, 'NORVIA SISTEMAS', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (500, 'MERCADO BOA VISTA', "
                 "'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (600, 'LOJA AZUL', 'S', 1)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'ACME', 0)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Relatório Dinamico', 1)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (3, 'Pedido de Venda', 1)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, LAYOUT, "
                 "MODELO, FK_CLIENTE, STATUS, STATUS_ATU_CLIENTE) values (10, 2, 'CLIENTES POR CIDADE', 5, 1, "
                 "'abcde', 17, 1, 1, 0)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, LAYOUT, "
                 "MODELO, FK_CLIENTE, STATUS, STATUS_ATU_CLIENTE) values (11, 3, '1 - NORVIA SISTEMAS - Balcao', "
                 "3, 1, 'xyz', 2, 1, 0, 0)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, STATUS) "
                 "values (12, 3, 'PEDIDO SEM CLIENTE', 2, 1)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE, STATUS) "
                 "values (13, 2, 'SEM FILTROS', 17, 1, 0)",
                 "set generator GEN_SYS_RELATORIO_ITEM to 100",
                 "insert into SYS_RELATORIO (ID, UUID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, FK_TAREFA, "
                 "NAVEGACAO_MENU, PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, "
                 "PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, PADRAO, STATUS, DESENVOLVIMENTO) values (1, "
                 "'{6F1C2A34-8B0D-4E21-9A57-3C7D1E0B4F11}', 'Clientes por Cidade (1)', 1, 10, 77, "
                 "'Relatórios>Cadastros>Clientes', 'RelDin_1_Clientes por Cidade (1)', 'CLIENTES POR CIDADE', 1, 4, "
                 "0, 13, 'N', 0, 1)",
                 "insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, PERMICAO_MODULO, STATUS) "
                 "values (2, 'Sem Filtros', 1, 13, 'RelDin_1_Sem Filtros', 0)",
                 "insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, PERMICAO_MODULO, STATUS) "
                 "values (3, 'Sem Layout', 1, 'RelDin_1_Sem Layout', 0)",
                 "set generator GEN_SYS_RELATORIO to 10",
                 "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, FILTRO_MANUAL, "
                 "FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO, VALOR_INICIAL) "
                 "values (1, 1, 'Cidade', 1, 'S', 'CIDADE', 'ATIVA_CIDADE', 'N', 1, 'SAO PAULO')",
                 "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, TIPO_ENUMERADO, "
                 "FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) "
                 "values (2, 1, 'Situação', 3, '{[Ativo:0,Inativo:1]}', 'S', 'STATUS', 'ATIVA_STATUS', 'S', 2)",
                 "set generator GEN_SYS_RELATORIO_FILTROS to 10",
             })
            Executar(QString::fromUtf8(sql));
    }

    int Contar(const QString &pTabela, const QString &pCondicao = u"1 = 1"_s)
    {
        return Valor(u"select count(*) from %1 where %2"_s.arg(pTabela, pCondicao)).AsInteger();
    }
    // What every table of the copy holds, to tell that nothing was written.
    QString Linhas()
    {
        return u"%1|%2|%3"_s.arg(Contar(u"SYS_RELATORIO"_s))
            .arg(Contar(u"SYS_RELATORIO_ITEM"_s))
            .arg(Contar(u"SYS_RELATORIO_FILTROS"_s));
    }
    double Agora()
    {
        return Valor(u"select DATEDIFF(MILLISECOND FROM TIMESTAMP '1899-12-30 00:00:00' TO CURRENT_TIMESTAMP) "
                     "/ 86400000e0 from RDB$DATABASE"_s)
            .AsFloat();
    }
    void CopiarRelatorio(int pRelatorio, int pCliente)
    {
        TOtr_CopiaRelatorioSistema copia;
        copia.FRelDinamicoID = pRelatorio;
        copia.ExecutarRelDinamico(pCliente);
    }
    bool CopiarLayout(int pLayout, int pCliente)
    {
        TOtr_CopiaRelatorioSistema copia;
        copia.FIdLayoutParametrizado = pLayout;
        return copia.ExecutarLayoutDinamico(pCliente);
    }
};

TEST_F(CopiaRelatorio, AReportIsCopiedWithItsFiltersAndALayoutOfItsOwn)
{
    const double antes = Agora();
    CopiarRelatorio(1, 500);

    // The layout: the source's folder, kind, template and release state; the new customer, asking
    // for the customer update, released and stamped now.
    EXPECT_EQ(Valor(u"select FK_SYS_RELATORIO_PASTA || '|' || DESCRICAO from SYS_RELATORIO_ITEM where ID = 101"_s)
                  .AsString()
                  .section(u" - COP_"_s, 0, 0),
        u"2|500 - MERCADO BOA VISTA"_s);
    EXPECT_EQ(Valor(u"select TAMANHO || '|' || TIPO || '|' || cast(LAYOUT as varchar(10)) || '|' || MODELO || "
                    "'|' || FK_CLIENTE || '|' || STATUS || '|' || STATUS_ATU_CLIENTE || '|' || iif(DELETADO is null, 'vivo', 'lixo') "
                    "from SYS_RELATORIO_ITEM where ID = 101"_s)
                  .AsString(),
        u"5|1|abcde|17|500|1|1|vivo"_s);
    const double modificado = Valor(u"select MODIFICADO from SYS_RELATORIO_ITEM where ID = 101"_s).AsFloat();
    EXPECT_GE(modificado, antes);
    EXPECT_LE(modificado, Agora());
    // Released at the server's time, to the second.
    const double liberacao
        = Valor(u"select DATEDIFF(MILLISECOND FROM TIMESTAMP '1899-12-30 00:00:00' TO DATA_LIBERACAO) / 86400000e0 "
                "from SYS_RELATORIO_ITEM where ID = 101"_s)
              .AsFloat();
    EXPECT_GE(liberacao, antes - 1.0 / 86400);
    EXPECT_LE(liberacao, Agora());
    // The name's stamp is of the same time.
    EXPECT_TRUE(Valor(u"select DESCRICAO from SYS_RELATORIO_ITEM where ID = 101"_s)
                    .AsString()
                    .startsWith(u"500 - MERCADO BOA VISTA - COP_"_s + Rtl::FormatDateTime(u"ddmmyyyy"_s, liberacao)));

    // The report: a new row under the new name, customer, layout, UUID and permission module, no
    // task; the rest as the source has it.
    EXPECT_EQ(Valor(u"select DESCRICAO || '|' || FK_CLIENTE || '|' || FK_RELATORIO_ITEM || '|' || "
                    "coalesce(FK_TAREFA, 0) || '|' || NAVEGACAO_MENU || '|' || PERMICAO_MODULO || '|' || "
                    "PERMICAO_DESCRICAO || '|' || PERMICAO_TIPO || PERMICAO_GRUPO || PERMICAO_SUBGRUPO || '|' || "
                    "PERMICAO_SISTEMA || '|' || PADRAO || STATUS || DESENVOLVIMENTO from SYS_RELATORIO "
                    "where FK_CLIENTE = 500"_s)
                  .AsString(),
        u"Clientes por Cidade (500)|500|101|0|Relatórios>Cadastros>Clientes|RelDin_500_Clientes por Cidade "
        "(500)|CLIENTES POR CIDADE|140|13|N01"_s);
    const QString uuid = Valor(u"select UUID from SYS_RELATORIO where FK_CLIENTE = 500"_s).AsString();
    EXPECT_EQ(uuid.size(), 38);
    EXPECT_NE(uuid, u"{6F1C2A34-8B0D-4E21-9A57-3C7D1E0B4F11}"_s);
    EXPECT_FALSE(Valor(u"select DATE_TIME from SYS_RELATORIO where FK_CLIENTE = 500"_s).IsNullOrEmpty());

    // The filters: new rows of the new report, everything else as the source's.
    const QString filtros = u"select list(F.DESCRICAO || '|' || F.TIPO_DADO || '|' || coalesce(F.TIPO_ENUMERADO, "
                            "'') || '|' || F.FILTRO_MANUAL_PARAMETRO || '|' || F.FILTRO_MANUAL_ATIVA || '|' || "
                            "F.OBRIGATORIO || F.POSICAO || '|' || coalesce(F.VALOR_INICIAL, ''), ';') from (select "
                            "* from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = %1 order by POSICAO) F"_s;
    const int novo = Valor(u"select ID from SYS_RELATORIO where FK_CLIENTE = 500"_s).AsInteger();
    EXPECT_EQ(Valor(filtros.arg(novo)).AsString(), Valor(filtros.arg(1)).AsString());
    EXPECT_EQ(Valor(filtros.arg(novo)).AsString(),
        u"Cidade|1||CIDADE|ATIVA_CIDADE|N1|SAO PAULO;Situação|3|{[Ativo:0,Inativo:1]}|STATUS|ATIVA_STATUS|S2|"_s);
    EXPECT_EQ(Contar(u"SYS_RELATORIO_FILTROS"_s, u"ID > 10"_s), 2);
    // The source is as it was.
    EXPECT_EQ(Contar(u"SYS_RELATORIO"_s, u"ID = 1 and FK_CLIENTE = 1 and FK_RELATORIO_ITEM = 10"_s), 1);
    EXPECT_EQ(Contar(u"SYS_RELATORIO_FILTROS"_s, u"FK_SYS_RELATORIO = 1"_s), 2);
}

TEST_F(CopiaRelatorio, ASecondCopyToTheSameCustomerFailsAndLeavesNothing)
{
    CopiarRelatorio(1, 500);
    const QString depoisDaPrimeira = Linhas();
    const QString mensagem = Mensagem([this] { CopiarRelatorio(1, 500); });
    EXPECT_TRUE(mensagem.startsWith(u"Não foi possivel copiar o relatório!\r"_s)) << mensagem.toStdString();
    // The title is refused by the module name made of it, before the title rule at posting.
    EXPECT_TRUE(mensagem.contains(u"pois já foi gerada uma permissão"_s)) << mensagem.toStdString();
    EXPECT_EQ(Linhas(), depoisDaPrimeira) << "neither layout nor report nor filters";
    // Another customer still gets its copy.
    CopiarRelatorio(1, 600);
    EXPECT_EQ(Contar(u"SYS_RELATORIO"_s, u"DESCRICAO = 'Clientes por Cidade (600)'"_s), 1);
}

TEST_F(CopiaRelatorio, AReportWithoutFiltersIsCopiedWithNone)
{
    CopiarRelatorio(2, 600);
    const int novo = Valor(u"select ID from SYS_RELATORIO where DESCRICAO = 'Sem Filtros (600)'"_s).AsInteger();
    ASSERT_GT(novo, 10);
    EXPECT_EQ(Contar(u"SYS_RELATORIO_FILTROS"_s, u"FK_SYS_RELATORIO = %1"_s.arg(novo)), 0);
    EXPECT_EQ(Contar(u"SYS_RELATORIO_ITEM"_s, u"ID = 101 and FK_CLIENTE = 600 and MODELO = 17"_s), 1);
}

TEST_F(CopiaRelatorio, CodesThatNameNothingAreRefusedBeforeAnythingIsWritten)
{
    const QString antes = Linhas();
    const struct {
        int Relatorio;
        int Cliente;
        const char16_t *Mensagem;
    } relatorios[] = {
        { 0, 500, u"Id do relatório não encontrado!" },
        { 99, 500, u"Id do relatório não encontrado!" },
        { 1, 0, u"Cliente destino não informado!" },
        { 3, 500, u"Não foi possivel copiar o relatório!\rO relatório não possui layout!" },
    };
    for (const auto &caso : relatorios)
        EXPECT_EQ(Mensagem([&] { CopiarRelatorio(caso.Relatorio, caso.Cliente); }), QString::fromUtf16(caso.Mensagem))
            << caso.Relatorio;
    // A report whose layout is gone.
    Executar(u"update SYS_RELATORIO set FK_RELATORIO_ITEM = 98 where ID = 2"_s);
    EXPECT_EQ(Mensagem([&] { CopiarRelatorio(2, 500); }),
        u"Não foi possivel copiar o relatório!\rLayout de origem 98 não encontrado!"_s);
    EXPECT_EQ(Mensagem([&] { CopiarLayout(0, 500); }), u"Layout de origem não informado!"_s);
    EXPECT_EQ(Mensagem([&] { CopiarLayout(98, 500); }), u"Layout de origem 98 não encontrado!"_s);
    EXPECT_EQ(Mensagem([&] { CopiarLayout(11, 0); }), u"Cliente destino não informado!"_s);
    EXPECT_EQ(Linhas(), antes);
}

TEST_F(CopiaRelatorio, ALayoutAloneIsCopiedInItsFolderForTheNewCustomer)
{
    ASSERT_TRUE(CopiarLayout(11, 600));
    EXPECT_EQ(Valor(u"select FK_SYS_RELATORIO_PASTA || '|' || DESCRICAO || '|' || cast(LAYOUT as varchar(10)) || "
                    "'|' || MODELO || '|' || FK_CLIENTE || '|' || STATUS || STATUS_ATU_CLIENTE || '|' || "
                    "iif(DATA_LIBERACAO is null, 'sem data', 'liberado') from SYS_RELATORIO_ITEM where ID = 101"_s)
                  .AsString(),
        u"3|600 - LOJA AZUL - Balcao|xyz|2|600|01|liberado"_s);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

// The customer of a source without one is asked for and stored on its own, as a fix that keeps
// the layout's stamp; declining copies nothing.
TEST_F(CopiaRelatorio, ASourceLayoutWithoutCustomerAsksForItFirst)
{
    const double carimbo = Valor(u"select MODIFICADO from SYS_RELATORIO_ITEM where ID = 12"_s).AsFloat();
    TestCatalogo::TCaptura consultas;
    consultas.Responder(Variant(0));
    EXPECT_FALSE(CopiarLayout(12, 600));
    ASSERT_EQ(consultas.Vistas.size(), 1);
    EXPECT_EQ(consultas.Ultima().Definicao.FormCaption, u"Consulta de Cliente"_s);
    EXPECT_TRUE(Mostrou(u"O layout origem não possui cliente vinculado! Por favor, selecione o cliente do layout "
                        "origem na consulta a seguir."_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"SYS_RELATORIO_ITEM"_s), 4);
    EXPECT_TRUE(Valor(u"select FK_CLIENTE from SYS_RELATORIO_ITEM where ID = 12"_s).IsNullOrEmpty());

    consultas.Responder(Variant(500));
    EXPECT_TRUE(CopiarLayout(12, 600));
    EXPECT_EQ(Valor(u"select FK_CLIENTE from SYS_RELATORIO_ITEM where ID = 12"_s).AsInteger(), 500);
    EXPECT_DOUBLE_EQ(Valor(u"select MODIFICADO from SYS_RELATORIO_ITEM where ID = 12"_s).AsFloat(), carimbo);
    EXPECT_EQ(Valor(u"select DESCRICAO from SYS_RELATORIO_ITEM where ID = 101"_s)
                  .AsString()
                  .section(u" - COP_"_s, 0, 0),
        u"600 - LOJA AZUL"_s);
    EXPECT_EQ(Valor(u"select coalesce(RDB$TRIGGER_INACTIVE, 0) from RDB$TRIGGERS "
                    "where RDB$TRIGGER_NAME = 'SYS_RELATORIO_ITEM_BIU1'"_s)
                  .AsInteger(),
        0);
}

} // namespace
