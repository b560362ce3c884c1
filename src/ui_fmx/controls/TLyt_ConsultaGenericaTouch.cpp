#include "ui_fmx/controls/TLyt_ConsultaGenericaTouch.h"

#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QFont>

#include <algorithm>

namespace {

const QString kSufixoDados = QStringLiteral("Pn_Dados");
const QString kSufixoCaption = QStringLiteral("Desc");
constexpr int kMargemCartao = 8;
constexpr int kAlturaLinha = 26;
constexpr int kAlturaRotulo = 24;
// The estimate of a caption character's width.
constexpr int kLarguraCaractere = 9;

QFont FonteDoCartao(int pPontos)
{
    QFont fonte(QStringLiteral("Segoe UI Light"));
    fonte.setPointSize(pPontos);
    return fonte;
}

void MarcarRegistro(QWidget *pControle, int pRecNo)
{
    if (auto *componente = dynamic_cast<TPNComponente *>(pControle))
        componente->SetTag(pRecNo);
}

} // namespace

TLyt_ConsultaGenericaTouch::TLyt_ConsultaGenericaTouch(QObject *AOwner)
    : T_GridLayoutDinamico(AOwner)
{
}

int TLyt_ConsultaGenericaTouch::AlturaDoCartao(int pColunas)
{
    return 2 * kMargemCartao + kAlturaLinha * std::max(pColunas - 1, 0) + kAlturaRotulo;
}

void TLyt_ConsultaGenericaTouch::PanelCreate(QWidget *pControl, TDataSet *pDtSet)
{
    if (!pDtSet)
        throw TExceptionErroInterno(QStringLiteral("Query não instanciada em TLyt_ConsultaGenericaTouch!"));
    const QString nome = pControl->objectName();
    if (auto *linha = qobject_cast<TPNPanel *>(pControl))
        linha->OnClick = FOnItemClick;
    TPN_Tema::Pintar(pControl, CoresSistema().CorFundo);

    TPNPanel *dados = CriarPanel(pControl, nome + kSufixoDados, 0, 0, pControl->width(), pControl->height(),
        TAlign::alClient, FOnItemClick);
    dados->setFrameShape(QFrame::NoFrame);
    Alinhar(dados, TAlign::alClient, QMargins(kMargemCartao, kMargemCartao, kMargemCartao, kMargemCartao));

    int maiorCaption = 0;
    for (const TConsultaColuna &coluna : std::as_const(FColunas))
        maiorCaption = std::max(maiorCaption, int(coluna.Caption.size()));
    const int esquerdaValor = kLarguraCaractere * maiorCaption + 28;
    int topo = 0;
    for (auto coluna = FColunas.crbegin(); coluna != FColunas.crend(); ++coluna, topo += kAlturaLinha) {
        const int larguraCaption = kLarguraCaractere * int(coluna->Caption.size());
        CriarLabel(dados, nome + coluna->Field + kSufixoCaption, topo, 0, larguraCaption + 18, kAlturaRotulo,
            FOnItemClick, FonteDoCartao(10));
        CriarLabel(dados, nome + coluna->Field, topo, esquerdaValor, dados->width() - larguraCaption - 28,
            kAlturaRotulo, FOnItemClick, FonteDoCartao(12));
    }
}

void TLyt_ConsultaGenericaTouch::PanelSet(QWidget *pControl, TDataSet *pDtSet, const QString &)
{
    TPNForm *form = FormDono();
    if (!form)
        throw TExceptionValidacao(QStringLiteral("Instancia do layout inválida!"));
    const int recNo = pDtSet->RecNo();
    const QString nome = pControl->objectName();
    MarcarRegistro(pControl, recNo);
    MarcarRegistro(qobject_cast<QWidget *>(form->FindComponent(nome + kSufixoDados)), recNo);
    for (auto coluna = FColunas.crbegin(); coluna != FColunas.crend(); ++coluna) {
        SetLabelValor(nome + coluna->Field, pDtSet->FieldByName(coluna->Field).Text(), recNo);
        SetLabelValor(nome + coluna->Field + kSufixoCaption, coluna->Caption + QLatin1Char(':'), recNo);
    }
}
