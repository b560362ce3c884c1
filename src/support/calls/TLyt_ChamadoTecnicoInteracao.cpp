#include "support/calls/TLyt_ChamadoTecnicoInteracao.h"

#include "core/TExceptions.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kDados = u"Pnl_Dados"_s;
const QString kNome = u"Lbl_Nome"_s;
const QString kInteracao = u"Lbl_Interacao"_s;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr int kFolga = 16;
constexpr int kLarguraMinima = 10;

QFont Tahoma(bool pNegrito)
{
    QFont fonte(u"Tahoma"_s);
    fonte.setPointSize(10);
    fonte.setBold(pNegrito);
    return fonte;
}

void MarcarRegistro(QObject *pControle, int pRecNo)
{
    if (auto *componente = dynamic_cast<TPNComponente *>(pControle))
        componente->SetTag(pRecNo);
}

} // namespace

TLyt_ChamadoTecnicoInteracao::TLyt_ChamadoTecnicoInteracao(QObject *AOwner)
    : T_GridLayoutDinamico(AOwner)
{
}

void TLyt_ChamadoTecnicoInteracao::PanelCreate(QWidget *pControl, TDataSet *pDtSet)
{
    if (!pDtSet)
        throw TExceptionErroInterno(u"Query não instanciada em TLyt_ChamadoTecnicoInteracao!"_s);
    const QString nome = pControl->objectName();
    if (auto *linha = qobject_cast<TPNPanel *>(pControl)) {
        linha->OnClick = FOnItemClick;
        linha->setFrameShape(QFrame::NoFrame);
    }
    TPNPanel *dados = CriarPanel(
        pControl, nome + kDados, 0, 0, pControl->width(), pControl->height(), TAlign::alClient, FOnItemClick);
    dados->setFrameShape(QFrame::NoFrame);
    dados->setContentsMargins(5, 5, 5, 5);
    CriarLabel(dados, nome + kNome, 0, 25, 100, 24, FOnItemClick, Tahoma(true));
    CriarLabel(dados, nome + kInteracao, 26, 25, 100, 24, FOnItemClick, Tahoma(false));
}

int TLyt_ChamadoTecnicoInteracao::LarguraTexto(QWidget *pDados)
{
    for (QWidget *pai = pDados->parentWidget(); pai; pai = pai->parentWidget())
        if (auto *rolagem = qobject_cast<QScrollArea *>(pai)) {
            const int barra = rolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            return std::max(kLarguraMinima, rolagem->viewport()->width() - barra - kFolga);
        }
    return std::max(kLarguraMinima, pDados->contentsRect().width() - kFolga);
}

void TLyt_ChamadoTecnicoInteracao::PanelSet(QWidget *pControl, TDataSet *pDtSet, const QString &)
{
    TPNForm *form = FormDono();
    if (!form)
        throw TExceptionValidacao(u"Instancia do layout inválida!"_s);
    const int recNo = pDtSet->RecNo();
    const QString nome = pControl->objectName();
    auto *dados = qobject_cast<TPNPanel *>(form->FindComponent(nome + kDados));
    auto *rotuloNome = qobject_cast<TPNLabel *>(form->FindComponent(nome + kNome));
    auto *rotuloTexto = qobject_cast<TPNLabel *>(form->FindComponent(nome + kInteracao));
    if (!dados || !rotuloNome || !rotuloTexto)
        throw TExceptionErroInterno(u"Componente %1 não encontrado!"_s.arg(nome + kDados));
    MarcarRegistro(pControl, recNo);
    MarcarRegistro(dados, recNo);
    if (!FPopup)
        CreatePopupMenu();
    rotuloTexto->setContextMenuPolicy(Qt::CustomContextMenu);
    if (!rotuloTexto->property("ComCopiar").toBool()) {
        rotuloTexto->setProperty("ComCopiar", true);
        connect(rotuloTexto, &QWidget::customContextMenuRequested, this,
            [this, rotuloTexto](const QPoint &pPonto) {
                FAlvoPopup = rotuloTexto;
                FPopup->popup(rotuloTexto->mapToGlobal(pPonto));
            });
    }
    rotuloTexto->setWordWrap(true);
    SetLabelValor(nome + kNome,
        pDtSet->FieldByName(u"DATA_HORA"_s).Text() + u" - "_s
            + pDtSet->FieldByName(u"LKP_USUARIO"_s).AsString(),
        recNo);
    SetLabelValor(nome + kInteracao, pDtSet->FieldByName(u"INTERACAO"_s).AsString().trimmed(), recNo);
    const bool meu = pDtSet->FieldByName(u"LKP_MINE"_s).AsString() == u"S"_s;
    const Qt::Alignment lado = (meu ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    rotuloNome->setAlignment(lado);
    rotuloTexto->setAlignment(lado);
    TPN_Tema::Pintar(dados, meu ? clInactiveCaption : kCorCreme);
    QCoreApplication::processEvents();
    const int largura = LarguraTexto(dados);
    const int alturaTexto
        = TPN_Interface::MeasureText(rotuloTexto->font(), rotuloTexto->text(), largura).height();
    const int alturaNome = rotuloNome->sizeHint().height();
    rotuloNome->setGeometry(dados->contentsRect().left(), 0, largura, alturaNome);
    rotuloTexto->setGeometry(dados->contentsRect().left(), alturaNome, largura, alturaTexto);
    pControl->resize(pControl->width(), alturaNome + alturaTexto + 8);
}

void TLyt_ChamadoTecnicoInteracao::CreatePopupMenu()
{
    FPopup = new QMenu(qobject_cast<QWidget *>(parent()));
    FPopup->setObjectName(u"PorMen_Copiar"_s);
    QAction *copiar = FPopup->addAction(u"Copiar"_s);
    connect(copiar, &QAction::triggered, this, [this] { ItemClick(); });
}

void TLyt_ChamadoTecnicoInteracao::ItemClick()
{
    TPNForm *form = FormDono();
    if (!form || !FAlvoPopup)
        return;
    if (auto *rotulo = qobject_cast<QLabel *>(form->FindComponent(FAlvoPopup->objectName())))
        QApplication::clipboard()->setText(rotulo->text());
}
