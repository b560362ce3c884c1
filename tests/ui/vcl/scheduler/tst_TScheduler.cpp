// The scheduler control over an in-memory dataset: the storage's mapping both ways, where the
// layouts put events, the double click that opens the process-wide editor, and the pictures of
// the four views.

#include "ui/vcl/scheduler/TScheduler.h"
#include "ui/vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui/vcl/scheduler/TSchedulerEditorEvento.h"
#include "ui/vcl/scheduler/TSchedulerVisao.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "support/TRespostasModais.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>

#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QDate kDia(2026, 3, 10); // a Tuesday

struct TLinha {
    int ID;
    Variant Recurso;
    const char *Caption;
    QTime Inicio;
    QTime Fim;
    int Estado;
    int Cor;
};

class TSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto [nome, tipo] : std::initializer_list<std::pair<const char *, TFieldType>> {
                 { "ID", ftInteger }, { "FK_FUNCIONARIO", ftInteger }, { "CAPTION", ftString },
                 { "START_AGE", ftDateTime }, { "FINISH", ftDateTime }, { "STATE", ftInteger },
                 { "LOCATION", ftString }, { "OBSERVACAO", ftString }, { "OPTIONS", ftInteger },
                 { "LABELCOLOR", ftInteger }, { "RECURRENCEINFO", ftString }, { "FK_CADASTRO", ftInteger } })
            Dados.FieldDefs().Add(QString::fromUtf8(nome), tipo, tipo == ftString ? 200 : 0);
        Dados.CreateDataSet();
        Dados.OnNewRecord
            = [this](TDataSet *pDados) { pDados->FieldByName(u"ID"_s).SetAsInteger(++UltimoID); };
        Fonte.SetDataSet(&Dados);
        Recursos.FieldDefs().Add(u"ID"_s, ftInteger);
        Recursos.FieldDefs().Add(u"RAZAO_SOCIAL"_s, ftString, 60);
        Recursos.CreateDataSet();
        for (auto [id, nome] : { std::pair { 1, "Ana" }, std::pair { 2, "Bruno" } }) {
            Recursos.Append();
            Recursos.FieldByName(u"ID"_s).SetAsInteger(id);
            Recursos.FieldByName(u"RAZAO_SOCIAL"_s).SetAsString(QString::fromUtf8(nome));
            Recursos.Post();
        }
        FonteRecursos.SetDataSet(&Recursos);

        TSchedulerMapeamento mapeamento;
        mapeamento.ID = u"ID"_s;
        mapeamento.RecursoID = u"FK_FUNCIONARIO"_s;
        mapeamento.Caption = u"CAPTION"_s;
        mapeamento.Inicio = u"START_AGE"_s;
        mapeamento.Fim = u"FINISH"_s;
        mapeamento.Estado = u"STATE"_s;
        mapeamento.Local = u"LOCATION"_s;
        mapeamento.Mensagem = u"OBSERVACAO"_s;
        mapeamento.Opcoes = u"OPTIONS"_s;
        mapeamento.CorRotulo = u"LABELCOLOR"_s;
        Scheduler.Armazenamento()->SetMapeamento(mapeamento);
        Scheduler.Armazenamento()->SetCamposCustomizados({ u"FK_CADASTRO"_s, u"LABELCOLOR"_s });
        Scheduler.Armazenamento()->SetFonte(&Fonte);
        Scheduler.Armazenamento()->SetFonteRecursos(&FonteRecursos, u"ID"_s, u"RAZAO_SOCIAL"_s);
        Scheduler.resize(1100, 700);
        Scheduler.show();
    }

    void TearDown() override { TSchedulerConfiguracao::SetEditorForm({}); }

    void Adicionar(const TLinha &pLinha, const QDate &pDia = kDia)
    {
        Dados.Append();
        Dados.FieldByName(u"ID"_s).SetAsInteger(pLinha.ID);
        Dados.FieldByName(u"FK_FUNCIONARIO"_s).SetAsVariant(pLinha.Recurso);
        Dados.FieldByName(u"CAPTION"_s).SetAsString(QString::fromUtf8(pLinha.Caption));
        Dados.FieldByName(u"START_AGE"_s).SetAsDateTime(Rtl::FromQDateTime(QDateTime(pDia, pLinha.Inicio)));
        Dados.FieldByName(u"FINISH"_s).SetAsDateTime(Rtl::FromQDateTime(QDateTime(pDia, pLinha.Fim)));
        Dados.FieldByName(u"STATE"_s).SetAsInteger(pLinha.Estado);
        Dados.FieldByName(u"LABELCOLOR"_s).SetAsInteger(pLinha.Cor);
        Dados.FieldByName(u"RECURRENCEINFO"_s).SetAsString(u"serie-%1"_s.arg(pLinha.ID));
        Dados.Post();
        UltimoID = std::max(UltimoID, pLinha.ID);
    }

    void AdicionarDiaInteiro(int pID, const char *pCaption)
    {
        Adicionar({ pID, Variant::Null(), pCaption, QTime(0, 0), QTime(0, 0), 0, 0x00FFFF });
        Dados.Edit();
        Dados.FieldByName(u"FINISH"_s).SetAsDateTime(Rtl::FromQDateTime(InicioDoDia(kDia.addDays(1))));
        Dados.FieldByName(u"OPTIONS"_s).SetAsInteger(kSchedulerOpcaoHabilitado | kSchedulerOpcaoDiaInteiro);
        Dados.Post();
    }

    Variant Coluna(int pID, const QString &pCampo) { return Dados.Lookup(u"ID"_s, Variant(pID), pCampo); }

    // A copy: each call lays the view out again, which drops the boxes of the last layout.
    std::optional<TSchedulerCaixa> Caixa(int pID, int pColuna = -1)
    {
        Scheduler.Visao()->Dispor();
        for (const TSchedulerCaixa &caixa : Scheduler.Visao()->DisposicaoDia().Caixas)
            if (caixa.Evento->ID.AsInteger() == pID && (pColuna < 0 || caixa.Coluna == pColuna))
                return caixa;
        return std::nullopt;
    }

    QImage Foto(const QString &pNome)
    {
        QDir pasta(QCoreApplication::applicationDirPath());
        pasta.mkpath(u"scheduler"_s);
        const QImage foto = Scheduler.grab().toImage();
        foto.save(pasta.filePath(u"scheduler/"_s + pNome + u".png"_s));
        return foto;
    }

    TDataSet Dados;
    TDataSet Recursos;
    TAbsDtSrc Fonte;
    TAbsDtSrc FonteRecursos;
    TScheduler Scheduler;
    int UltimoID = 0;
};

TEST_F(TSchedulerTest, StorageReadsMappedAndCustomFieldsAndWritesBackWithoutTouchingTheOthers)
{
    Adicionar({ 5, Variant(2), "Visita", QTime(9, 0), QTime(10, 0), 1, 0x0000FF });
    const TSchedulerEvento evento = Scheduler.Armazenamento()->Eventos().at(0);
    EXPECT_EQ(evento.ID.AsInteger(), 5);
    EXPECT_EQ(evento.RecursoID.AsInteger(), 2);
    EXPECT_EQ(evento.Caption, u"Visita"_s);
    EXPECT_EQ(evento.Inicio, QDateTime(kDia, QTime(9, 0)));
    EXPECT_EQ(evento.Estado, 1);
    EXPECT_EQ(evento.Customizado(u"labelcolor"_s).AsInteger(), 0x0000FF);
    EXPECT_TRUE(evento.Customizado(u"FK_CADASTRO"_s).IsNull());

    TSchedulerEvento alterado = evento;
    alterado.Caption = u"Visita remarcada"_s;
    alterado.Fim = QDateTime(kDia, QTime(11, 0));
    alterado.SetCustomizado(u"FK_CADASTRO"_s, Variant(44));
    Scheduler.Armazenamento()->Gravar(alterado);
    EXPECT_EQ(Dados.RecordCount(), 1);
    EXPECT_EQ(Coluna(5, u"CAPTION"_s).AsString(), u"Visita remarcada"_s);
    EXPECT_EQ(Rtl::ToQDateTime(Coluna(5, u"FINISH"_s).AsDateTime()), QDateTime(kDia, QTime(11, 0)));
    EXPECT_EQ(Coluna(5, u"FK_CADASTRO"_s).AsInteger(), 44);
    EXPECT_EQ(Coluna(5, u"RECURRENCEINFO"_s).AsString(), u"serie-5"_s);

    // A new event takes the id its dataset's defaults give it; a changed custom column wins
    // over the mapped property of the same column.
    TSchedulerEvento novo = Scheduler.Armazenamento()->NovoEvento(
        QDateTime(kDia, QTime(14, 0)), QDateTime(kDia, QTime(14, 30)), Variant::Null());
    novo.Caption = u"Ligar"_s;
    novo.CorRotulo = Variant(0x00FF00);
    novo.SetCustomizado(u"LABELCOLOR"_s, Variant(0x123456));
    Scheduler.Armazenamento()->Gravar(novo);
    EXPECT_EQ(novo.ID.AsInteger(), 6);
    EXPECT_EQ(Coluna(6, u"LABELCOLOR"_s).AsInteger(), 0x123456);
    EXPECT_TRUE(Coluna(6, u"FK_FUNCIONARIO"_s).IsNull());
    EXPECT_EQ(Coluna(6, u"OPTIONS"_s).AsInteger(), kSchedulerOpcaoHabilitado);
    ASSERT_EQ(Scheduler.Armazenamento()->Eventos().size(), 2u);

    Scheduler.Armazenamento()->Excluir(novo);
    EXPECT_EQ(Dados.RecordCount(), 1);
}

TEST_F(TSchedulerTest, DayViewPutsOverlappingEventsSideBySideAndAllDayEventsInTheStrip)
{
    Adicionar({ 1, Variant::Null(), "Reunião", QTime(9, 0), QTime(10, 0), 0, 0 });
    Adicionar({ 2, Variant::Null(), "Ligação", QTime(9, 30), QTime(10, 30), 0, 0 });
    Adicionar({ 3, Variant::Null(), "Almoço", QTime(12, 0), QTime(13, 0), 0, 0 });
    Adicionar({ 4, Variant::Null(), "Amanhã", QTime(9, 0), QTime(10, 0), 0, 0 }, kDia.addDays(1));
    AdicionarDiaInteiro(7, "Feriado local");
    Scheduler.SelecionarDias({ kDia });

    const auto reuniao = Caixa(1);
    const auto ligacao = Caixa(2);
    const auto almoco = Caixa(3);
    ASSERT_TRUE(reuniao && ligacao && almoco);
    EXPECT_FALSE(Caixa(4));
    EXPECT_FALSE(Caixa(7));
    const double largura = Scheduler.Visao()->DisposicaoDia().Colunas.at(0).Area.width();
    EXPECT_DOUBLE_EQ(reuniao->Area.width(), largura / 2);
    EXPECT_DOUBLE_EQ(ligacao->Area.left(), largura / 2);
    EXPECT_DOUBLE_EQ(almoco->Area.width(), largura);
    EXPECT_DOUBLE_EQ(reuniao->Area.top(), 9 * TSchedulerVisao::kAlturaHora);
    EXPECT_DOUBLE_EQ(reuniao->Area.height(), TSchedulerVisao::kAlturaHora);
    ASSERT_EQ(Scheduler.Visao()->DisposicaoDia().CaixasDiaInteiro.size(), 1u);
    EXPECT_EQ(Scheduler.Visao()->DisposicaoDia().CaixasDiaInteiro[0].Evento->Caption, u"Feriado local"_s);

    // Days need not follow each other.
    Scheduler.SelecionarDias({ kDia.addDays(1), kDia.addDays(-5) });
    Scheduler.Visao()->Dispor();
    ASSERT_EQ(Scheduler.Visao()->DisposicaoDia().Colunas.size(), 2u);
    EXPECT_EQ(Scheduler.Visao()->DisposicaoDia().Colunas[0].Dia, kDia.addDays(-5));
    ASSERT_TRUE(Caixa(4));
    EXPECT_EQ(Caixa(4)->Coluna, 1);
}

TEST_F(TSchedulerTest, GroupedByResourceAnEventOfNoResourceShowsInEveryColumn)
{
    Adicionar({ 1, Variant(1), "Da Ana", QTime(9, 0), QTime(10, 0), 0, 0 });
    Adicionar({ 2, Variant(2), "Do Bruno", QTime(9, 0), QTime(10, 0), 0, 0 });
    Adicionar({ 3, Variant::Null(), "De todos", QTime(11, 0), QTime(12, 0), 0, 0 });
    Scheduler.SelecionarDias({ kDia });
    Scheduler.SetAgruparPorRecurso(true);
    Scheduler.Visao()->Dispor();

    const std::vector<TSchedulerColuna> &colunas = Scheduler.Visao()->DisposicaoDia().Colunas;
    ASSERT_EQ(colunas.size(), 2u);
    EXPECT_EQ(colunas[0].Recurso, u"Ana"_s);
    EXPECT_EQ(colunas[1].Recurso, u"Bruno"_s);
    ASSERT_TRUE(Caixa(1, 0));
    EXPECT_FALSE(Caixa(1, 1));
    EXPECT_FALSE(Caixa(2, 0));
    ASSERT_TRUE(Caixa(2, 1));
    EXPECT_TRUE(Caixa(3, 0));
    EXPECT_TRUE(Caixa(3, 1));
    // Side by side only within one resource's column.
    EXPECT_DOUBLE_EQ(Caixa(1, 0)->Area.width(), colunas[0].Area.width());
}

TEST_F(TSchedulerTest, MonthViewCountsWhatDoesNotFitInADay)
{
    for (int i = 0; i < 12; ++i)
        Adicionar({ i + 1, Variant::Null(), "Cobrança", QTime(8, i * 4), QTime(8, i * 4 + 3), 0, 0 });
    Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svMes);
    Scheduler.IrPara(kDia);
    Scheduler.Visao()->Dispor();
    const std::vector<TSchedulerCelulaMes> &celulas = Scheduler.Visao()->DisposicaoMes();
    ASSERT_EQ(celulas.size(), 42u);
    EXPECT_EQ(celulas.front().Dia, QDate(2026, 3, 1)); // a Sunday
    const auto dia = std::find_if(
        celulas.begin(), celulas.end(), [](const auto &pCelula) { return pCelula.Dia == kDia; });
    ASSERT_NE(dia, celulas.end());
    EXPECT_GT(dia->Ocultos, 0);
    EXPECT_EQ(int(dia->Eventos.size()) + dia->Ocultos, 12);
}

// The editor a double click opens: records what it was given, types a new subject and presses OK.
TEST_F(TSchedulerTest, DoubleClickOpensTheRegisteredEditorOnTheEventOrOnANewOneAtTheSlot)
{
    QStringList abertos;
    TSchedulerConfiguracao::SetEditorForm([&abertos](QWidget *pDono) {
        auto editor = std::make_unique<TSchedulerEditorEvento>(pDono);
        editor->setObjectName(u"EditorTeste"_s);
        abertos << u"aberto"_s;
        return editor;
    });
    TestSupport::TRespostasModais respostas;
    auto digitarEConfirmar = [](const QString &pAssunto) {
        return [pAssunto](QWidget &pJanela) {
            auto *editor = qobject_cast<TSchedulerEditorEvento *>(&pJanela);
            ASSERT_NE(editor, nullptr);
            editor->teSubject->clear();
            QTest::keyClicks(editor->teSubject, pAssunto);
            QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        };
    };
    Adicionar({ 1, Variant::Null(), "Visita", QTime(9, 0), QTime(10, 0), 0, 0 });
    Scheduler.SelecionarDias({ kDia });
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();

    respostas.Adicionar(digitarEConfirmar(u"Visita confirmada"_s));
    const QRect area = Scheduler.Visao()->AreaDoEvento(Variant(1));
    ASSERT_FALSE(area.isEmpty());
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, area.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return respostas.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(Coluna(1, u"CAPTION"_s).AsString(), u"Visita confirmada"_s);

    // Below the event, at 11:00: a new half-hour event there.
    respostas.Adicionar(digitarEConfirmar(u"Nova"_s));
    const int y11 = area.top() + 2 * TSchedulerVisao::kAlturaHora + 2;
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, QPoint(area.center().x(), y11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return respostas.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(abertos.size(), 2);
    ASSERT_EQ(Dados.RecordCount(), 2);
    EXPECT_EQ(Coluna(2, u"CAPTION"_s).AsString(), u"Nova"_s);
    EXPECT_EQ(Rtl::ToQDateTime(Coluna(2, u"START_AGE"_s).AsDateTime()), QDateTime(kDia, QTime(11, 0)));
    EXPECT_EQ(Rtl::ToQDateTime(Coluna(2, u"FINISH"_s).AsDateTime()), QDateTime(kDia, QTime(11, 30)));
    EXPECT_EQ(respostas.Inesperados, 0);
}

TEST_F(TSchedulerTest, EditorRefusesAnEndBeforeTheStartAndCancelLeavesTheRowAlone)
{
    Adicionar({ 1, Variant::Null(), "Visita", QTime(9, 0), QTime(10, 0), 0, 0 });
    TSchedulerConfiguracao::SetTexto(u"&OK"_s, u"Ok"_s);
    TestSupport::TRespostasModais respostas;
    QStringList erros;
    TPN_Mensagem::InstalarExibicao([&erros](TPNForm &pDialogo) {
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            erros << rotulo->text();
        for (const QPlainTextEdit *memo : pDialogo.findChildren<QPlainTextEdit *>())
            erros << memo->toPlainText();
        for (const QTextEdit *memo : pDialogo.findChildren<QTextEdit *>())
            erros << memo->toPlainText();
    });
    // The refusal comes in a message window of its own over the editor, which stays open.
    respostas.Adicionar([&](QWidget &pJanela) {
        auto &editor = static_cast<TSchedulerEditorEvento &>(pJanela);
        EXPECT_EQ(editor.btnOk->text(), u"Ok"_s);
        editor.teEnd->setTime(QTime(8, 0));
        QTest::mouseClick(editor.btnOk, Qt::LeftButton);
        EXPECT_TRUE(editor.isVisible());
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    });
    const TSchedulerEvento evento = Scheduler.Armazenamento()->Eventos().at(0);
    EXPECT_FALSE(Scheduler.EditarEvento(evento));
    EXPECT_TRUE(erros.contains(u"The end date you entered occurs before the start date."_s))
        << erros.join(u'|').toStdString();
    EXPECT_EQ(Rtl::ToQDateTime(Coluna(1, u"FINISH"_s).AsDateTime()), QDateTime(kDia, QTime(10, 0)));
    TSchedulerConfiguracao::SetTexto(u"&OK"_s, u"&OK"_s);
    TPN_Mensagem::InstalarExibicao({});
}

TEST_F(TSchedulerTest, EveryViewPaintsItsOwnPictureWithTheStateBrushAndLabelColour)
{
    const QColor estado(0x20, 0xA0, 0x40);
    TSchedulerConfiguracao::SetPincelEstado(1, QBrush(estado));
    Adicionar({ 1, Variant(1), "Visita", QTime(9, 0), QTime(11, 0), 1, 0x0000FF }); // red label
    Adicionar({ 2, Variant(2), "Ligação", QTime(9, 30), QTime(10, 0), 0, 0xFF0000 }); // blue label
    AdicionarDiaInteiro(3, "Treinamento");
    Scheduler.SelecionarDias({ kDia });
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();

    const QImage dia = Foto(u"dia"_s);
    const QRect area = Scheduler.Visao()->AreaDoEvento(Variant(1));
    ASSERT_FALSE(area.isEmpty());
    const QPoint origem = Scheduler.Visao()->viewport()->mapTo(&Scheduler, QPoint(0, 0));
    EXPECT_EQ(dia.pixelColor(origem + area.topLeft() + QPoint(3, area.height() / 2)), estado);
    EXPECT_EQ(dia.pixelColor(origem + area.center() + QPoint(area.width() / 4, 0)), QColor(Qt::red));

    std::vector<QImage> fotos { dia };
    for (auto [tipo, nome] : { std::pair { TSchedulerVisaoTipo::svSemana, "semana" },
             std::pair { TSchedulerVisaoTipo::svMes, "mes" },
             std::pair { TSchedulerVisaoTipo::svAgenda, "agenda" } }) {
        Scheduler.SetVisaoTipo(tipo);
        Scheduler.IrPara(kDia);
        fotos.push_back(Foto(QString::fromUtf8(nome)));
    }
    Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svDia);
    Scheduler.SetAgruparPorRecurso(true);
    Scheduler.IrPara(kDia);
    fotos.push_back(Foto(u"dia_recursos"_s));
    for (std::size_t i = 0; i < fotos.size(); ++i) {
        EXPECT_FALSE(fotos[i].isNull());
        for (std::size_t j = i + 1; j < fotos.size(); ++j)
            EXPECT_NE(fotos[i], fotos[j]) << i << " " << j;
    }
    TSchedulerConfiguracao::SetPincelEstado(1, QBrush(QColor(0x4F, 0x81, 0xBD), Qt::BDiagPattern));
}

} // namespace
