// The quote record and its attachments on an embedded database: a new quote's defaults, the
// checks of a typed row in their order (and none for rows filled by code), the status texts,
// the printed picture's sizes, the attachment's file rules and the quote written with its
// attachments in one transaction.

#include "OrcamentoTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TAbsDataBase.h"

#include <QImage>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

class RegistroOrcamento : public TOrcamentoTeste { };

TEST_F(RegistroOrcamento, ANewQuoteStartsBeingTypedByTheUserForTheCompanyWithTheHouseTexts)
{
    TDadosGerais::getInstance().SetEmpresaID(1);
    auto orcamento = Novo<TCad_Orcamento>();
    const TDateTime antes = TBaseDadosPadrao::BD()->GetDateTime();
    orcamento->Incluir();
    EXPECT_EQ(C(*orcamento, "STATUS").AsInteger(), 0);
    EXPECT_EQ(C(*orcamento, "STATUS").DisplayText(), u"Digitação"_s);
    EXPECT_EQ(C(*orcamento, "FK_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(C(*orcamento, "FK_USUARIO").AsInteger(), kUsuario);
    EXPECT_GE(C(*orcamento, "DATA_HORA").AsDateTime(), antes - 1.0 / 86400);
    EXPECT_EQ(C(*orcamento, "DATA_HORA").AsDateTime(), C(*orcamento, "DATA_EMISSAO").AsDateTime());
    EXPECT_TRUE(C(*orcamento, "DATA_APROVACAO").IsNull());
    EXPECT_EQ(C(*orcamento, "OBSERVACAO").AsString(),
        u"Este prazo é contabilizado a partir da confirmação do pagamento pelo Dpto. Financeiro."_s);
    EXPECT_EQ(C(*orcamento, "CONDICAO_PGTO").AsString(),
        u"Boleto bancário com vencimento para sete dias após a aprovação do orçamento."_s);
    Preencher(*orcamento);
    orcamento->Gravar();
    orcamento->SendToDB();
    const int id = C(*orcamento, "ID").AsInteger();
    EXPECT_GT(id, 100);
    EXPECT_EQ(Valor(u"select STATUS || '|' || FK_USUARIO || '|' || VALOR from ORCAMENTO where ID = %1"_s.arg(id))
                  .AsString(),
        u"0|3|1500.50"_s);
}

TEST_F(RegistroOrcamento, ATypedQuoteIsCheckedInOrder)
{
    const QDate semData;
    const struct {
        const char *Caso;
        std::function<void(TCad_Orcamento &)> Mudar;
        const char *Mensagem;
    } casos[] = {
        { "everything missing",
            [](TCad_Orcamento &o) {
                C(o, "FK_EMPRESA").Clear();
                C(o, "FK_CLIENTE").Clear();
                C(o, "ASSUNTO").Clear();
                C(o, "VALOR").SetAsFloat(0);
                C(o, "DATA_VALIDADE").Clear();
            },
            "Selecione a Empresa!" },
        { "no customer, subject, price or validity",
            [](TCad_Orcamento &o) {
                C(o, "FK_CLIENTE").Clear();
                C(o, "ASSUNTO").SetAsString(u"   "_s);
                C(o, "VALOR").SetAsFloat(0);
                C(o, "DATA_VALIDADE").Clear();
            },
            "Selecione o Cliente!" },
        { "blank subject, no price", [](TCad_Orcamento &o) {
             C(o, "ASSUNTO").SetAsString(u"   "_s);
             C(o, "VALOR").SetAsFloat(0);
         }, "Digite o assunto!" },
        { "price 0", [](TCad_Orcamento &o) { C(o, "VALOR").SetAsFloat(0); }, "Digite o Valor!" },
        { "no price", [](TCad_Orcamento &o) { C(o, "VALOR").Clear(); }, "Digite o Valor!" },
        { "negative price", [](TCad_Orcamento &o) { C(o, "VALOR").SetAsFloat(-250); }, "" },
        { "no validity", [](TCad_Orcamento &o) { C(o, "DATA_VALIDADE").Clear(); }, "Favor informar data de Validade!" },
        { "validity in 1899",
            [](TCad_Orcamento &o) { C(o, "DATA_VALIDADE").SetAsDateTime(Rtl::FromQDate(QDate(1899, 12, 31))); },
            "Favor informar data de Validade!" },
        { "validity in 2101",
            [](TCad_Orcamento &o) { C(o, "DATA_VALIDADE").SetAsDateTime(Rtl::FromQDate(QDate(2101, 1, 1))); },
            "Favor informar data de Validade!" },
        { "validity in 1900",
            [](TCad_Orcamento &o) { C(o, "DATA_VALIDADE").SetAsDateTime(Rtl::FromQDate(QDate(1900, 1, 1))); }, "" },
        { "validity at the end of 2100",
            [](TCad_Orcamento &o) { C(o, "DATA_VALIDADE").SetAsDateTime(Rtl::FromQDate(QDate(2100, 12, 31))); },
            "" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        auto orcamento = Novo<TCad_Orcamento>();
        orcamento->Incluir();
        Preencher(*orcamento);
        caso.Mudar(*orcamento);
        EXPECT_EQ(Mensagem([&] { orcamento->Gravar(); }), QString::fromUtf8(caso.Mensagem));
        // A refused row stays in insert with what was typed.
        EXPECT_EQ(orcamento->EmEdicao(), *caso.Mensagem != 0);
        if (orcamento->EmEdicao())
            orcamento->Cancelar();
    }
}

TEST_F(RegistroOrcamento, RowsFilledByCodeAreCheckedOnlyWhenAUserPostsThemLater)
{
    auto orcamento = Novo<TCad_Orcamento>();
    orcamento->Incluir();
    orcamento->DtSet()->SetStatus(DtSetSt_Handling);
    C(*orcamento, "FK_CLIENTE").Clear();
    EXPECT_EQ(Mensagem([&] { orcamento->Gravar(); }), QString());
    orcamento->DtSet()->SetStatus(DtSetSt_Browsing);
    orcamento->Editar();
    EXPECT_EQ(Mensagem([&] { orcamento->Gravar(); }), u"Selecione o Cliente!"_s);
    orcamento->Cancelar();
}

TEST_F(RegistroOrcamento, TheStatusShowsItsTextAndTakesOneBack)
{
    auto orcamento = Novo<TCad_Orcamento>();
    orcamento->Incluir();
    TField &status = C(*orcamento, "STATUS");
    const struct {
        const char *Texto;
        int Valor;
        const char *Mostra;
    } casos[] = {
        { "Reprovado", 3, "Reprovado" },
        { "", 3, "Reprovado" },
        { "Parcialmente Aprovado", 2, "Parcialmente Aprovado" },
        { "Abandonado", 4, "Abandonado" },
        { "Cancelado", -1, "" },
        { "Digitação", 0, "Digitação" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Texto);
        status.SetText(QString::fromUtf8(caso.Texto));
        EXPECT_EQ(status.AsInteger(), caso.Valor);
        EXPECT_EQ(status.DisplayText(), QString::fromUtf8(caso.Mostra));
    }
    status.Clear();
    EXPECT_EQ(status.DisplayText(), QString());
    orcamento->Cancelar();
}

TEST_F(RegistroOrcamento, ThePrintedPictureKeepsItsSizeInTheBoxAndIsBroughtTo600High)
{
    const struct {
        int Largura, Altura;
        int NovaLargura, NovaAltura; // 0: refused
    } casos[] = {
        { 500, 500, 500, 500 },
        { 499, 1000, 0, 0 },
        { 1000, 499, 0, 0 },
        { 800, 600, 800, 600 },
        { 1600, 1200, 800, 600 },
        { 1000, 700, 857, 599 },
        { 1200, 500, 1440, 600 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(u"%1x%2"_s.arg(caso.Largura).arg(caso.Altura).toStdString());
        const QString origem = FPasta.filePath(u"logo_%1x%2.jpg"_s.arg(caso.Largura).arg(caso.Altura));
        QImage imagem(caso.Largura, caso.Altura, QImage::Format_RGB32);
        imagem.fill(Qt::darkBlue);
        ASSERT_TRUE(imagem.save(origem, "JPEG"));
        auto orcamento = Novo<TCad_Orcamento>();
        orcamento->Incluir();
        const QString mensagem = Mensagem([&] { orcamento->CarregaImagem(origem); });
        if (caso.NovaLargura == 0) {
            EXPECT_EQ(mensagem, u"São permitidas apenas imagens com resolução mínima de 500x500!"_s);
            EXPECT_TRUE(C(*orcamento, "FOTO_IMPRESSAO").IsNull());
        } else {
            EXPECT_EQ(mensagem, QString());
            QImage gravada;
            ASSERT_TRUE(gravada.loadFromData(C(*orcamento, "FOTO_IMPRESSAO").AsBytes(), "JPEG"));
            EXPECT_EQ(gravada.size(), QSize(caso.NovaLargura, caso.NovaAltura));
            // The working copy lies in the user's private temporary folder, never beside the source.
            EXPECT_TRUE(QFile::exists(TPN_Sistema::GetTempDir() + QFileInfo(origem).fileName()));
        }
        orcamento->Cancelar();
    }
}

TEST_F(RegistroOrcamento, APictureThatIsNoJpegStoresNothing)
{
    const QString origem = Arquivo(u"logo.jpg"_s, 2000);
    auto orcamento = Novo<TCad_Orcamento>();
    orcamento->Incluir();
    EXPECT_NE(Mensagem([&] { orcamento->CarregaImagem(origem); }), QString());
    EXPECT_TRUE(C(*orcamento, "FOTO_IMPRESSAO").IsNull());
    orcamento->Cancelar();
}

class AnexoOrcamento : public TOrcamentoTeste { };

TEST_F(AnexoOrcamento, AFileOfTenMegabytesIsAcceptedAndOneByteMoreRefused)
{
    auto orcamento = Novo<TCad_Orcamento>();
    auto &anexo = *TBaseSistema::Create<TCad_OrcamentoAnexo>(orcamento.get());
    orcamento->Incluir();
    Preencher(*orcamento);
    anexo.Incluir();
    EXPECT_EQ(Mensagem([&] { anexo.NewFile(Arquivo(u"grande.zip"_s, 10485761)); }),
        u"O Arquivo não pode ser maior que 10mb!"_s);
    EXPECT_TRUE(C(anexo, "ANEXO").IsNull());
    EXPECT_EQ(Mensagem([&] { anexo.NewFile(FPasta.filePath(u"sumiu.pdf"_s)); }), u"Arquivo não encontrado!"_s);
    EXPECT_EQ(Mensagem([&] { anexo.NewFile(Arquivo(u"exato.zip"_s, 10485760)); }), QString());
    EXPECT_EQ(C(anexo, "ANEXO").AsBytes().size(), 10485760);
    anexo.Gravar();
    orcamento->Gravar();
    orcamento->SendToDB();
    EXPECT_EQ(Valor(u"select octet_length(ANEXO) from ORCAMENTO_ANEXO where FK_ORCAMENTO = %1"_s.arg(
                        C(*orcamento, "ID").AsInteger()))
                  .AsInteger(),
        10485760);
}

TEST_F(AnexoOrcamento, TheNameDropsItsFoldersAndTheTypeIsTheNamesOwnExtension)
{
    auto orcamento = Novo<TCad_Orcamento>();
    auto &anexo = *TBaseSistema::Create<TCad_OrcamentoAnexo>(orcamento.get());
    orcamento->Incluir();
    const struct {
        const char *Caminho;
        const char *Descricao;
        const char *Tipo;
    } casos[] = {
        { "Docs/v1.2/Quote.pdf", "Quote.pdf", "pdf" },
        { "Docs/Contrato.final.docx", "Contrato.final.docx", "docx" },
        { "Docs/LEIAME", "LEIAME", "" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caminho);
        anexo.Incluir();
        anexo.NewFile(Arquivo(QString::fromLatin1(caso.Caminho), 10));
        EXPECT_EQ(C(anexo, "DESCRICAO").AsString(), QString::fromLatin1(caso.Descricao));
        EXPECT_EQ(C(anexo, "ANEXO_TIPO").AsString(), QString::fromLatin1(caso.Tipo));
        anexo.Cancelar();
    }
    orcamento->Cancelar();
}

TEST_F(AnexoOrcamento, AnAttachmentWithoutAFileIsRefusedAndAPostedOneNamesTheUser)
{
    auto orcamento = Novo<TCad_Orcamento>();
    auto &anexo = *TBaseSistema::Create<TCad_OrcamentoAnexo>(orcamento.get());
    orcamento->Incluir();
    anexo.Incluir();
    EXPECT_EQ(Mensagem([&] { anexo.Gravar(); }), u"Selecione um Anexo!"_s);
    anexo.NewFile(Arquivo(u"tela.png"_s, 100));
    anexo.Gravar();
    EXPECT_EQ(C(anexo, "FK_USUARIO").AsInteger(), kUsuario);
    EXPECT_FALSE(C(anexo, "DATA_HORA").IsNull());
    orcamento->Cancelar();
}

TEST_F(AnexoOrcamento, TheQuoteAndItsAttachmentsAreWrittenTogetherOrNotAtAll)
{
    auto orcamento = Novo<TCad_Orcamento>();
    auto &anexo = *TBaseSistema::Create<TCad_OrcamentoAnexo>(orcamento.get());
    orcamento->Incluir();
    Preencher(*orcamento);
    for (const QString &nome : { u"escopo.pdf"_s, u"tela.png"_s }) {
        anexo.Incluir();
        anexo.NewFile(Arquivo(nome, 1000));
        anexo.Gravar();
    }
    // A third row the database refuses (its trigger empties the quote's number of this one name):
    // nothing of the save is kept.
    Executar(u"create trigger TST_RECUSA_ANEXO for ORCAMENTO_ANEXO before insert as begin "
             "if (new.DESCRICAO = 'recusado.xlsx') then new.FK_ORCAMENTO = null; end"_s);
    anexo.Incluir();
    anexo.NewFile(Arquivo(u"recusado.xlsx"_s, 10));
    anexo.Gravar();
    orcamento->Gravar();
    EXPECT_NE(Mensagem([&] { orcamento->SendToDB(); }), QString());
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO"_s).AsInteger(), 0);
    // Put right, the same save writes all three with the quote's number.
    anexo.DtSet()->Last();
    anexo.Editar();
    C(anexo, "DESCRICAO").SetAsString(u"planilha.xlsx"_s);
    anexo.Gravar();
    orcamento->SendToDB();
    const int id = C(*orcamento, "ID").AsInteger();
    EXPECT_EQ(Valor(u"select list(DESCRICAO, ',') from (select DESCRICAO from ORCAMENTO_ANEXO "
                    "where FK_ORCAMENTO = %1 and FK_USUARIO = 3 order by ID)"_s.arg(id))
                  .AsString(),
        u"escopo.pdf,tela.png,planilha.xlsx"_s);
    // Deleting a quote takes its files along.
    auto apagar = Novo<TCad_Orcamento>();
    TBaseSistema::Create<TCad_OrcamentoAnexo>(apagar.get());
    apagar->LoadFromDBChildrens({ Variant(id) });
    apagar->Excluir();
    apagar->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO"_s).AsInteger(), 0);
}

TEST_F(RegistroOrcamento, ALoadedQuoteNamesItsPartiesAndTheLatestPaymentOfItsAccount)
{
    for (const char *sql : {
             "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (7, 'ORC-7', 900, 600.50)",
             "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO, VALOR_PARCELA) values (71, 7, 1, "
             "'2026-11-20', 750.25)",
             "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO, VALOR_PARCELA) values (72, 7, 0, "
             "'2026-12-20', 750.25)",
             "insert into FINANCEIRO (ID, DATA_PAGAMENTO) values (1, '2026-11-18')",
             "insert into FINANCEIRO (ID, DATA_PAGAMENTO) values (2, '2026-11-25')",
             "insert into CONTA_PARCELA_FINANCEIRO (ID, FK_CONTA_PARCELA, FK_FINANCEIRO) values (1, 71, 2)",
             "insert into CONTA_PARCELA_FINANCEIRO (ID, FK_CONTA_PARCELA, FK_FINANCEIRO) values (2, 71, 1)",
         })
        Executar(QString::fromLatin1(sql));
    InserirOrcamento(5, 1, u"500"_s, u"7"_s);
    Executar(u"update ORCAMENTO set FK_PROJETO = 1 where ID = 5"_s);
    auto orcamento = Novo<TCad_Orcamento>();
    orcamento->LoadFromDB({ Variant(5) });
    EXPECT_EQ(C(*orcamento, "LKP_EMPRESA").AsString(), u"NORVIA"_s);
    EXPECT_EQ(C(*orcamento, "LKP_CLIENTE").AsString(), u"MERCADO BOM PRECO"_s);
    EXPECT_EQ(C(*orcamento, "LKP_USUARIO").AsString(), u"ADMIN"_s);
    EXPECT_EQ(C(*orcamento, "LKP_CONTA_DOC").AsString(), u"ORC-7"_s);
    EXPECT_EQ(C(*orcamento, "LKP_PROJETO").AsString(), u"NFS-E"_s);
    EXPECT_EQ(C(*orcamento, "LKP_SISTEMA").AsString(), u"GESTAO"_s);
    EXPECT_EQ(Rtl::ToQDateTime(C(*orcamento, "LKP_DATA_PAGAMENTO").AsDateTime()).date(), QDate(2026, 11, 25));
    EXPECT_EQ(C(*orcamento, "STATUS").DisplayText(), u"Aprovado"_s);
    const TOrcamentoTarefa leitura = orcamento->LeituraTarefa();
    EXPECT_EQ(leitura.ID, 5);
    EXPECT_EQ(leitura.ASSUNTO, u"QUOTE 5"_s);
    EXPECT_EQ(leitura.REQUISITO, u"Requisitos do 5"_s);
    EXPECT_EQ(leitura.FK_CLIENTE, std::optional<int>(500));
    EXPECT_EQ(leitura.FK_PROJETO, std::optional<int>(1));
    EXPECT_EQ(leitura.FK_SISTEMA, std::optional<int>(10));
    // A changed customer brings its name along.
    orcamento->Editar();
    C(*orcamento, "FK_CLIENTE").SetAsInteger(501);
    EXPECT_EQ(C(*orcamento, "LKP_CLIENTE").AsString(), u"PADARIA PAO QUENTE"_s);
    orcamento->Cancelar();
}

} // namespace
