// The scheduler control over an in-memory dataset: the storage's mapping both ways, where the
// layouts put events, the double click that opens the process-wide editor, and the pictures of
// the four views.

#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/scheduler/TSchedulerEditorEvento.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "support/TMenuDeContexto.h"
#include "support/TRespostasModais.h"
#include "support/TSchedulerTeste.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>

#include <cstring>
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
        for (auto [nome, tipo] :
            std::initializer_list<std::pair<const char *, TFieldType>> { { "ID", ftInteger },
                { "FK_FUNCIONARIO", ftInteger }, { "CAPTION", ftString }, { "START_AGE", ftDateTime },
                { "FINISH", ftDateTime }, { "STATE", ftInteger }, { "LOCATION", ftString },
                { "OBSERVACAO", ftString }, { "OPTIONS", ftInteger }, { "LABELCOLOR", ftInteger },
                { "RECURRENCEINFO", ftString }, { "FK_CADASTRO", ftInteger }, { "EVENTTYPE", ftInteger },
                { "REMINDERDATE", ftDateTime }, { "REMINDERMINUTESBEFORESTART", ftInteger } })
            Dados.FieldDefs().Add(QString::fromUtf8(nome), tipo, tipo == ftString ? 200 : 0);
        if (ComExcecoes())
            for (const QString &nome : { u"PARENTID"_s, u"RECURRENCEINDEX"_s })
                Dados.FieldDefs().Add(nome, ftInteger);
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
        mapeamento.TipoEvento = u"EVENTTYPE"_s;
        mapeamento.InfoRecorrencia = u"RECURRENCEINFO"_s;
        mapeamento.LembreteData = u"REMINDERDATE"_s;
        mapeamento.LembreteMinutos = u"REMINDERMINUTESBEFORESTART"_s;
        if (ComExcecoes()) {
            mapeamento.ParentID = u"PARENTID"_s;
            mapeamento.IndiceRecorrencia = u"RECURRENCEINDEX"_s;
        }
        Scheduler.Armazenamento()->SetMapeamento(mapeamento);
        Scheduler.Armazenamento()->SetCamposCustomizados({ u"FK_CADASTRO"_s, u"LABELCOLOR"_s });
        Scheduler.Armazenamento()->SetFonte(&Fonte);
        Scheduler.Armazenamento()->SetFonteRecursos(&FonteRecursos, u"ID"_s, u"RAZAO_SOCIAL"_s);
        Scheduler.resize(1100, 700);
        Scheduler.show();
    }

    void TearDown() override { TSchedulerConfiguracao::SetEditorForm({}); }
    // Whether the rows have the columns of an occurrence changed or deleted on its own.
    virtual bool ComExcecoes() const { return false; }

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

    // A series' row from kDia 09:00 to 10:00 with the rule pRegra.
    void Serie(int pID, const char *pRegra)
    {
        Adicionar({ pID, Variant::Null(), "Reunião semanal", QTime(9, 0), QTime(10, 0), 0, 0 });
        Dados.Edit();
        Dados.FieldByName(u"EVENTTYPE"_s).SetAsInteger(kSchedulerTipoSerie);
        Dados.FieldByName(u"RECURRENCEINFO"_s).SetAsString(QString::fromLatin1(pRegra));
        Dados.Post();
    }

    // "dd/MM HH:mm" of the events the storage gives for March and April 2026.
    QStringList EventosDeMarcoEAbril()
    {
        QStringList inicios;
        for (const TSchedulerEvento *evento : Scheduler.Armazenamento()->EventosEntre(
                 InicioDoDia(QDate(2026, 3, 1)), InicioDoDia(QDate(2026, 5, 1))))
            inicios << evento->Inicio.toString(u"dd/MM HH:mm"_s);
        return inicios;
    }

    // The editor the next modal window is, handed to pPasso; cancelled if still open after it.
    void NoEditor(
        TestSupport::TRespostasModais &pRespostas, std::function<void(TSchedulerEditorEvento &)> pPasso)
    {
        pRespostas.Adicionar([pPasso](QWidget &pJanela) {
            auto *editor = qobject_cast<TSchedulerEditorEvento *>(&pJanela);
            if (!editor) {
                ADD_FAILURE() << "not the editor: " << pJanela.metaObject()->className();
                pJanela.close();
                return;
            }
            pPasso(*editor);
            if (editor->isVisible())
                QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        });
    }

    static void Escolher(QComboBox *pCombo, int pIndice)
    {
        pCombo->setFocus();
        while (pCombo->currentIndex() < pIndice)
            QTest::keyClick(pCombo, Qt::Key_Down);
        while (pCombo->currentIndex() > pIndice)
            QTest::keyClick(pCombo, Qt::Key_Up);
    }

    static void Digitar(QAbstractSpinBox *pCaixa, const QString &pTexto)
    {
        pCaixa->setFocus();
        pCaixa->selectAll();
        QTest::keyClicks(pCaixa, pTexto);
    }

    bool Esperar(const TestSupport::TRespostasModais &pRespostas)
    {
        return QTest::qWaitFor([&] { return pRespostas.Esgotadas() && !QApplication::activeModalWidget(); });
    }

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

namespace {

TEST_F(TSchedulerTest, AWeeklySeriesShowsOnEachOfItsFourWeeksAndItsOccurrenceOpensTheSeries)
{
    Serie(1, "FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4");
    EXPECT_EQ(EventosDeMarcoEAbril(),
        (QStringList { u"10/03 09:00"_s, u"17/03 09:00"_s, u"24/03 09:00"_s, u"31/03 09:00"_s }));
    EXPECT_EQ(Scheduler.Armazenamento()->Eventos().size(), 1u);

    // In the month view each Tuesday of the four holds it, the week after holds nothing.
    Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svMes);
    Scheduler.IrPara(kDia);
    Scheduler.Visao()->Dispor();
    QStringList dias;
    for (const TSchedulerCelulaMes &celula : Scheduler.Visao()->DisposicaoMes())
        for (const TSchedulerEvento *evento : celula.Eventos)
            dias << celula.Dia.toString(u"dd/MM"_s) + u'#' + QString::number(evento->IndiceRecorrencia);
    EXPECT_EQ(dias, (QStringList { u"10/03#0"_s, u"17/03#1"_s, u"24/03#2"_s, u"31/03#3"_s }));

    // A double click on the third week's opens the series itself, whose row keeps its first start.
    Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svSemana);
    Scheduler.IrPara(QDate(2026, 3, 24));
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    TestSupport::TRespostasModais respostas;
    QString aberto;
    NoEditor(respostas, [&aberto](TSchedulerEditorEvento &pEditor) {
        aberto = pEditor.deStart->date().toString(u"dd/MM"_s) + u'|' + pEditor.cbRecurrence->currentText()
            + u'|' + QString::number(pEditor.seRecurrenceCount->value()) + u'|'
            + QString::number(pEditor.cbRecurrenceDays[2]->isChecked());
        pEditor.teSubject->setFocus();
        pEditor.teSubject->selectAll();
        QTest::keyClicks(pEditor.teSubject, u"Reuniao de equipe"_s);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    const QRect area = Scheduler.Visao()->AreaDoEvento(Variant(1));
    ASSERT_FALSE(area.isEmpty());
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, area.center());
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(aberto, u"10/03|Semanal|4|1"_s);
    EXPECT_EQ(Coluna(1, u"CAPTION"_s).AsString(), u"Reuniao de equipe"_s);
    EXPECT_EQ(Rtl::ToQDateTime(Coluna(1, u"START_AGE"_s).AsDateTime()), QDateTime(kDia, QTime(9, 0)));
    EXPECT_EQ(Coluna(1, u"RECURRENCEINFO"_s).AsString(), u"FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4"_s);
    EXPECT_EQ(respostas.Inesperados, 0);
}

TEST_F(TSchedulerTest, ANewRecurringEventFromTheMenuStoresItsWeeklyRuleAndReminder)
{
    Scheduler.SelecionarDias({ kDia });
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    TestSupport::TRespostasModais respostas;
    QString proposto;
    NoEditor(respostas, [&proposto](TSchedulerEditorEvento &pEditor) {
        proposto = pEditor.cbRecurrence->currentText() + u'|'
            + QString::number(pEditor.cbRecurrenceDays[2]->isChecked());
        pEditor.teSubject->setFocus();
        QTest::keyClicks(pEditor.teSubject, u"Plantao"_s);
        Escolher(pEditor.cbRecurrenceEnd, 1); // "Após"
        Digitar(pEditor.seRecurrenceCount, u"4"_s);
        QTest::mouseClick(pEditor.cbReminder, Qt::LeftButton);
        Escolher(pEditor.cbReminderMinutes, pEditor.cbReminderMinutes->findData(30));
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    const QPoint slot = TestSupport::PontoDoHorario(*Scheduler.Visao(), QTime(11, 0));
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        Scheduler.Visao()->viewport(), slot, u"SchedulerNovoRecorrente"_s));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(proposto, u"Semanal|1"_s);
    ASSERT_EQ(Dados.RecordCount(), 1);
    const int id = Dados.FieldByName(u"ID"_s).AsInteger();
    EXPECT_EQ(Coluna(id, u"CAPTION"_s).AsString(), u"Plantao"_s);
    EXPECT_EQ(Coluna(id, u"EVENTTYPE"_s).AsInteger(), kSchedulerTipoSerie);
    EXPECT_EQ(Coluna(id, u"RECURRENCEINFO"_s).AsString(), u"FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4"_s);
    EXPECT_TRUE(Coluna(id, u"OPTIONS"_s).AsInteger() & kSchedulerOpcaoLembrete);
    EXPECT_EQ(Coluna(id, u"REMINDERMINUTESBEFORESTART"_s).AsInteger(), 30);
    EXPECT_EQ(Rtl::ToQDateTime(Coluna(id, u"REMINDERDATE"_s).AsDateTime()), QDateTime(kDia, QTime(10, 30)));
    EXPECT_EQ(EventosDeMarcoEAbril(),
        (QStringList { u"10/03 11:00"_s, u"17/03 11:00"_s, u"24/03 11:00"_s, u"31/03 11:00"_s }));

    // "Não se repete" makes it one event again and drops the reminder.
    NoEditor(respostas, [](TSchedulerEditorEvento &pEditor) {
        Escolher(pEditor.cbRecurrence, 0);
        QTest::mouseClick(pEditor.cbReminder, Qt::LeftButton);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(Scheduler.EditarEvento(Scheduler.Armazenamento()->Eventos().at(0)));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(Coluna(id, u"EVENTTYPE"_s).AsInteger(), kSchedulerTipoSimples);
    EXPECT_TRUE(Coluna(id, u"RECURRENCEINFO"_s).IsNull());
    EXPECT_FALSE(Coluna(id, u"OPTIONS"_s).AsInteger() & kSchedulerOpcaoLembrete);
    EXPECT_TRUE(Coluna(id, u"REMINDERMINUTESBEFORESTART"_s).IsNull());
    EXPECT_EQ(EventosDeMarcoEAbril(), QStringList { u"10/03 11:00"_s });
    EXPECT_EQ(respostas.Inesperados, 0);
}

TEST_F(TSchedulerTest, ARuleOfAnotherFormIsKeptAsStoredWithItsControlsLocked)
{
    Serie(1, "FREQ=MONTHLY;BYSETPOS=-1;BYDAY=FR");
    // Not read as a rule: shown once, at its own start.
    EXPECT_EQ(EventosDeMarcoEAbril(), QStringList { u"10/03 09:00"_s });
    TestSupport::TRespostasModais respostas;
    bool travado = false;
    NoEditor(respostas, [&travado](TSchedulerEditorEvento &pEditor) {
        travado = !pEditor.cbRecurrence->isEnabled() && !pEditor.cbRecurrenceEnd->isEnabled();
        pEditor.teSubject->setFocus();
        pEditor.teSubject->selectAll();
        QTest::keyClicks(pEditor.teSubject, u"Fechamento"_s);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(Scheduler.EditarEvento(Scheduler.Armazenamento()->Eventos().at(0)));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_TRUE(travado);
    EXPECT_EQ(Coluna(1, u"CAPTION"_s).AsString(), u"Fechamento"_s);
    EXPECT_EQ(Coluna(1, u"RECURRENCEINFO"_s).AsString(), u"FREQ=MONTHLY;BYSETPOS=-1;BYDAY=FR"_s);
    EXPECT_EQ(Coluna(1, u"EVENTTYPE"_s).AsInteger(), kSchedulerTipoSerie);
}

TEST_F(TSchedulerTest, TheWeeklyRuleNeedsADayAndItsEndCannotComeBeforeTheStart)
{
    Adicionar({ 1, Variant::Null(), "Visita", QTime(9, 0), QTime(10, 0), 0, 0 });
    QStringList erros;
    TPN_Mensagem::InstalarExibicao([&erros](TPNForm &pDialogo) {
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            erros << rotulo->text();
        for (const QPlainTextEdit *memo : pDialogo.findChildren<QPlainTextEdit *>())
            erros << memo->toPlainText();
        for (const QTextEdit *memo : pDialogo.findChildren<QTextEdit *>())
            erros << memo->toPlainText();
    });
    TestSupport::TRespostasModais respostas;
    QStringList abertos;
    NoEditor(respostas, [&](TSchedulerEditorEvento &pEditor) {
        Escolher(pEditor.cbRecurrence, 2);
        QTest::mouseClick(pEditor.cbRecurrenceDays[2], Qt::LeftButton); // Tuesday off: no day left
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
        abertos << QString::number(pEditor.isVisible());
        QTest::mouseClick(pEditor.cbRecurrenceDays[4], Qt::LeftButton);
        Escolher(pEditor.cbRecurrenceEnd, 2);
        pEditor.deRecurrenceUntil->setFocus();
        pEditor.deRecurrenceUntil->setDate(QDate(2026, 3, 1));
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
        abertos << QString::number(pEditor.isVisible());
    });
    EXPECT_FALSE(Scheduler.EditarEvento(Scheduler.Armazenamento()->Eventos().at(0)));
    ASSERT_TRUE(Esperar(respostas));
    TPN_Mensagem::InstalarExibicao({});
    EXPECT_EQ(abertos, (QStringList { u"1"_s, u"1"_s }));
    EXPECT_TRUE(erros.contains(u"Selecione ao menos um dia da semana para a repetição!"_s))
        << erros.join(u'|').toStdString();
    EXPECT_TRUE(erros.contains(u"A repetição termina antes do início do agendamento!"_s))
        << erros.join(u'|').toStdString();
    EXPECT_TRUE(Coluna(1, u"RECURRENCEINFO"_s).AsString().startsWith(u"serie"_s));
    EXPECT_TRUE(Coluna(1, u"EVENTTYPE"_s).IsNull());
}

TEST_F(TSchedulerTest, TheResourceItemListsTheStoragesResourcesAndStoresTheOneChosen)
{
    Adicionar({ 1, Variant::Null(), "Visita", QTime(9, 0), QTime(10, 0), 0, 0 });
    TestSupport::TRespostasModais respostas;
    QStringList itens;
    NoEditor(respostas, [&itens](TSchedulerEditorEvento &pEditor) {
        for (int i = 0; i < pEditor.cbResource->count(); ++i)
            itens << pEditor.cbResource->itemText(i);
        itens << QString::number(pEditor.cbResource->isVisibleTo(&pEditor));
        Escolher(pEditor.cbResource, 2);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(Scheduler.EditarEvento(Scheduler.Armazenamento()->Eventos().at(0)));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(itens, (QStringList { u"Todos"_s, u"Ana"_s, u"Bruno"_s, u"1"_s }));
    EXPECT_EQ(Coluna(1, u"FK_FUNCIONARIO"_s).AsInteger(), 2);
}

// A period of a year around today is selected whole, and the navigator stays on today; a period
// without today shows its first day.
TEST_F(TSchedulerTest, APeriodAroundTodayKeepsTodayInTheNavigator)
{
    const QDate hoje = QDate::currentDate();
    Scheduler.SelecionarPeriodo(hoje.addMonths(-12), hoje.addMonths(12));
    EXPECT_EQ(Scheduler.PrimeiroDia(), hoje.addMonths(-12));
    EXPECT_EQ(Scheduler.UltimoDia(), hoje.addMonths(12));
    EXPECT_EQ(Scheduler.Navegador()->selectedDate(), hoje);
    Scheduler.SelecionarPeriodo(hoje.addMonths(2), hoje.addMonths(3));
    EXPECT_EQ(Scheduler.Navegador()->selectedDate(), hoje.addMonths(2));
}

TEST_F(TSchedulerTest, GoToDateFromTheMenuShowsTheDayTypedAndCancelStaysPut)
{
    Scheduler.SelecionarDias({ kDia });
    QCoreApplication::processEvents();
    TestSupport::TRespostasModais respostas;
    QString titulo;
    respostas.Adicionar([&titulo](QWidget &pJanela) {
        titulo = pJanela.windowTitle();
        auto *data = pJanela.findChild<QDateEdit *>(u"deData"_s);
        ASSERT_TRUE(data);
        data->setFocus();
        data->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(data, u"25122026"_s);
        QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
    });
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    const QPoint vazio = TestSupport::PontoDoHorario(*Scheduler.Visao(), QTime(9, 0));
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        Scheduler.Visao()->viewport(), vazio, u"SchedulerIrParaData"_s));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(titulo, u"Go &to Date..."_s);
    EXPECT_EQ(Scheduler.DataAtual(), QDate(2026, 12, 25));
    EXPECT_EQ(Scheduler.DiasSelecionados(), QList<QDate> { QDate(2026, 12, 25) });

    respostas.Adicionar([](QWidget &pJanela) {
        auto *data = pJanela.findChild<QDateEdit *>(u"deData"_s);
        data->setDate(QDate(2027, 1, 5));
        QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnCancel"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        Scheduler.Visao()->viewport(), vazio, u"SchedulerIrParaData"_s));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(Scheduler.DataAtual(), QDate(2026, 12, 25));
    EXPECT_EQ(respostas.Inesperados, 0);
}

// Where the rows cannot keep an occurrence on its own, deleting one means the series: asked as any
// delete is, "Não" keeps it and "Sim" deletes it.
TEST_F(TSchedulerTest, WithoutExceptionColumnsDeletingAnOccurrenceAsksAndDeletesTheSeries)
{
    Serie(1, "FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4");
    Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svSemana);
    Scheduler.IrPara(QDate(2026, 3, 17));
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    const QPoint ponto
        = TestSupport::PontoDoEvento(*Scheduler.Visao(), [](const TSchedulerEvento &) { return true; });
    ASSERT_FALSE(ponto.isNull());
    for (const char *resposta : { "Btn_Nao", "Btn_Sim" }) {
        int perguntas = 0;
        TPN_Mensagem::InstalarExibicao([&perguntas, resposta](TPNForm &pDialogo) {
            ++perguntas;
            if (auto *botao = pDialogo.findChild<QAbstractButton *>(QString::fromLatin1(resposta)))
                botao->click();
        });
        ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
            Scheduler.Visao()->viewport(), ponto, u"SchedulerExcluir"_s));
        TPN_Mensagem::InstalarExibicao({});
        EXPECT_EQ(perguntas, 1) << resposta;
        EXPECT_EQ(Dados.RecordCount(), std::strcmp(resposta, "Btn_Nao") == 0 ? 1 : 0) << resposta;
    }
}

// The storage keeps exceptions: an occurrence of a series asks whether it or the series is meant.
class TSchedulerExcecoesTest : public TSchedulerTest {
protected:
    bool ComExcecoes() const override { return true; }

    // The next modal window is the question about an occurrence, answered with pEscolha ("rbOcorrencia",
    // "rbSerie") or cancelled.
    static void Responder(TestSupport::TRespostasModais &pRespostas, const QString &pEscolha)
    {
        pRespostas.Adicionar([pEscolha](QWidget &pJanela) {
            ASSERT_EQ(pJanela.objectName(), u"SchedulerOcorrencia"_s) << pJanela.metaObject()->className();
            if (pEscolha.isEmpty()) {
                QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnCancel"_s), Qt::LeftButton);
                return;
            }
            // Chosen with the space bar: the double click that opened the question is still held
            // down by the test's mouse until the dialog closes.
            auto *escolha = pJanela.findChild<QRadioButton *>(pEscolha);
            escolha->setFocus();
            QTest::keyClick(escolha, Qt::Key_Space);
            EXPECT_TRUE(escolha->isChecked());
            QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        });
    }

    // The week view of pDia on its morning, and the point of the series' occurrence there.
    QPoint Ocorrencia(const QDate &pDia)
    {
        Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svSemana);
        Scheduler.IrPara(pDia);
        Scheduler.Visao()->RolarPara(QTime(8, 0));
        QCoreApplication::processEvents();
        return TestSupport::PontoDoEvento(*Scheduler.Visao(),
            [&pDia](const TSchedulerEvento &pEvento) { return pEvento.Inicio.date() == pDia; });
    }

    bool Excluir(const QPoint &pPonto)
    {
        return TestSupport::EscolherNoMenuDeContexto(
            Scheduler.Visao()->viewport(), pPonto, u"SchedulerExcluir"_s);
    }

    // "type|parent|index|caption" of the rows, by id.
    QStringList Linhas()
    {
        QStringList linhas;
        for (Dados.First(); !Dados.Eof(); Dados.Next())
            linhas << QStringList { Dados.FieldByName(u"EVENTTYPE"_s).AsString(),
                Dados.FieldByName(u"PARENTID"_s).AsString(),
                Dados.FieldByName(u"RECURRENCEINDEX"_s).AsString(),
                Dados.FieldByName(u"CAPTION"_s).AsString() }
                          .join(u'|');
        return linhas;
    }
};

// Without a window manager nothing places the question: it is centred over the scheduler's
// window as the editor is, not left at the screen's corner.
TEST_F(TSchedulerExcecoesTest, TheOccurrenceQuestionOpensCentredOverItsWindow)
{
    Serie(1, "FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4");
    TestSupport::TRespostasModais respostas;
    QPoint centro;
    respostas.Adicionar([&centro](QWidget &pJanela) {
        ASSERT_EQ(pJanela.objectName(), u"SchedulerOcorrencia"_s) << pJanela.metaObject()->className();
        centro = pJanela.frameGeometry().center();
        QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnCancel"_s), Qt::LeftButton);
    });
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, Ocorrencia(QDate(2026, 3, 17)));
    ASSERT_TRUE(Esperar(respostas));
    const QPoint janela = Scheduler.window()->frameGeometry().center();
    EXPECT_LE((centro - janela).manhattanLength(), 8)
        << centro.x() << "," << centro.y() << " over " << janela.x() << "," << janela.y();
    EXPECT_EQ(respostas.Inesperados, 0);
}

TEST_F(TSchedulerExcecoesTest, OneOccurrenceChangedAndAnotherDeletedOnTheirOwnAndTheSeriesTakesThemAlong)
{
    Serie(1, "FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4");
    TestSupport::TRespostasModais respostas;

    // The second week's, moved to the afternoon and renamed: a row of its own stands for it.
    Responder(respostas, u"rbOcorrencia"_s);
    NoEditor(respostas, [](TSchedulerEditorEvento &pEditor) {
        EXPECT_EQ(pEditor.deStart->date(), QDate(2026, 3, 17)) << "the occurrence, not the series";
        EXPECT_FALSE(pEditor.cbRecurrence->isEnabled()) << "an occurrence repeats nothing of its own";
        pEditor.teSubject->setFocus();
        pEditor.teSubject->selectAll();
        QTest::keyClicks(pEditor.teSubject, u"Reuniao adiada"_s);
        TestSupport::DigitarHora(pEditor.teStart, QTime(14, 0));
        TestSupport::DigitarHora(pEditor.teEnd, QTime(15, 0));
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, Ocorrencia(QDate(2026, 3, 17)));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(Linhas(), (QStringList { u"1|||Reunião semanal"_s, u"4|1|1|Reuniao adiada"_s }));
    EXPECT_EQ(EventosDeMarcoEAbril(),
        (QStringList { u"10/03 09:00"_s, u"17/03 14:00"_s, u"24/03 09:00"_s, u"31/03 09:00"_s }));

    // The third week's deleted alone; a cancelled question deletes nothing.
    Responder(respostas, QString());
    ASSERT_TRUE(Excluir(Ocorrencia(QDate(2026, 3, 24))));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(Dados.RecordCount(), 2);
    Responder(respostas, u"rbOcorrencia"_s);
    ASSERT_TRUE(Excluir(Ocorrencia(QDate(2026, 3, 24))));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(EventosDeMarcoEAbril(), (QStringList { u"10/03 09:00"_s, u"17/03 14:00"_s, u"31/03 09:00"_s }));
    EXPECT_EQ(Linhas().last(), u"3|1|2|Reunião semanal"_s);

    // The changed one deleted in turn stays out: its row becomes a deleted occurrence.
    TPN_Mensagem::InstalarExibicao([](TPNForm &pDialogo) {
        if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
            sim->click();
    });
    ASSERT_TRUE(Excluir(Ocorrencia(QDate(2026, 3, 17))));
    TPN_Mensagem::InstalarExibicao({});
    EXPECT_EQ(EventosDeMarcoEAbril(), (QStringList { u"10/03 09:00"_s, u"31/03 09:00"_s }));
    EXPECT_EQ(Linhas().at(1), u"3|1|1|Reuniao adiada"_s);

    // The series moved to ten o'clock repeats anew: the exceptions of its old occurrences go.
    Responder(respostas, u"rbSerie"_s);
    NoEditor(respostas, [](TSchedulerEditorEvento &pEditor) {
        EXPECT_EQ(pEditor.deStart->date(), kDia) << "the series";
        TestSupport::DigitarHora(pEditor.teEnd, QTime(11, 0));
        TestSupport::DigitarHora(pEditor.teStart, QTime(10, 0));
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, Ocorrencia(QDate(2026, 3, 31)));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(Linhas(), QStringList { u"1|||Reunião semanal"_s });
    EXPECT_EQ(EventosDeMarcoEAbril(),
        (QStringList { u"10/03 10:00"_s, u"17/03 10:00"_s, u"24/03 10:00"_s, u"31/03 10:00"_s }));

    // The series deleted from its first week goes with every row of its own.
    Responder(respostas, u"rbSerie"_s);
    ASSERT_TRUE(Excluir(Ocorrencia(kDia)));
    ASSERT_TRUE(Esperar(respostas));
    EXPECT_EQ(Dados.RecordCount(), 0);
    EXPECT_TRUE(EventosDeMarcoEAbril().isEmpty());
    EXPECT_EQ(respostas.Inesperados, 0);
}

} // namespace
